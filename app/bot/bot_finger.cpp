/*
 * Turns gestures into pointer events queued in call order until Poll hands them over; the finger's
 * own state changes at once, before the events are read.
 */
#include "app/bot/bot_finger.h"

#include <stdexcept>

namespace evo {

void BotFinger::Press(Vec2 at) {
    if (down_) Release();
    Queue(PointerPhase::Down, at);
    down_ = true;
}

void BotFinger::MoveTo(Vec2 to) {
    if (!down_) return;
    Queue(PointerPhase::Move, to);
}

void BotFinger::Release() {
    if (!down_) return;
    // Lifts at the last queued point, so the lift itself adds no movement.
    Queue(PointerPhase::Up, position_);
    down_ = false;
}

void BotFinger::Queue(PointerPhase phase, Vec2 at) {
    position_ = at;
    // Slides within one frame merge: only where the finger ends up matters.
    if (phase == PointerPhase::Move && count_ > 0 && pending_[count_ - 1].phase == PointerPhase::Move) {
        // Down at A, then moves to B and C, leaves two events: Down A, Move C.
        pending_[count_ - 1].position = at;
        return;
    }
    if (count_ == kCapacity) throw std::logic_error("the bot's finger did more in one frame than it can report");
    pending_[count_++] = PointerEvent{0, phase, at};
}

void BotFinger::Poll(std::vector<PointerEvent>& out) {
    for (std::size_t i = 0; i < count_; ++i) out.push_back(pending_[i]);
    count_ = 0;
}

}  // namespace evo
