/*
 * Each chained setter looks its record up afresh through Record(), writes to it if the tween still
 * lives, and returns the handle either way, so a chain carries on even when the tween is gone.
 * Kill passes the work to the engine, which owns the record.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_engine.h"

namespace evo {

// The handle's settings act on the record while it lives and are ignored after.

Tween& Tween::SetEase(Ease ease, int flashCount) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        r->flashCount = flashCount;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenRecord* r = Record();
    // The start value is read once the wait is over, so a delay set after that is dropped.
    if (r && !r->started) r->delayLeft = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenRecord* r = Record()) {
        // Negative counts all become -1, the mark for endless; 0 becomes one play.
        r->loops = count < 0 ? -1 : std::max(count, 1);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenRecord* r = Record()) r->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) {
    if (Record() == nullptr) return;
    if (complete) {
        engine_->Complete({slot_, generation_});
    } else {
        engine_->Release(slot_);
    }
}

bool Tween::IsActive() const { return Record() != nullptr; }

TweenRecord* Tween::Record() const { return engine_ ? engine_->Find({slot_, generation_}) : nullptr; }

}  // namespace evo
