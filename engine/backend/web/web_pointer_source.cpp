/*
 * Gives browser fingers small slot indexes and queues their events until Poll hands them over in
 * arrival order. A slot is held from Down until Up or Cancel, and its index is the pointer id that
 * the events carry.
 */
#include "engine/backend/web/web_pointer_source.h"

#include <algorithm>

namespace evo {

namespace {
// Events between two frames of a busy multi-finger drag; kept so frames never allocate.
constexpr std::size_t kReservedEvents = 128;
}  // namespace

WebPointerSource::WebPointerSource() { pending_.reserve(kReservedEvents); }

WebPointerSource::Slot* WebPointerSource::Find(long finger) {
    for (Slot& slot : slots_) {
        if (slot.held && slot.finger == finger) return &slot;
    }
    return nullptr;
}

void WebPointerSource::Push(long finger, PointerPhase phase, Vec2 position) {
    Slot* slot = Find(finger);
    if (phase == PointerPhase::Down) {
        if (slot) return;
        // The lowest free slot wins: with fingers 7 and 9 in slots 0 and 1, lifting 7 lets the
        // next finger become pointer 0 while 9 stays pointer 1.
        const auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.held; });
        if (free == slots_.end()) return;
        slot = &*free;
        slot->finger = finger;
        slot->held = true;
    } else if (!slot) {
        return;
    } else if (phase != PointerPhase::Move) {
        slot->held = false;
    }
    // Kept for CancelAll, which has no position of its own to report.
    slot->last = position;
    pending_.push_back({static_cast<int>(slot - slots_.data()), phase, position});
}

void WebPointerSource::CancelAll() {
    for (Slot& slot : slots_) {
        if (slot.held) Push(slot.finger, PointerPhase::Cancel, slot.last);
    }
}

int WebPointerSource::HeldCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.held; }));
}

void WebPointerSource::Poll(std::vector<PointerEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    // clear keeps the capacity, so the reserved space serves the next frame too.
    pending_.clear();
}

}  // namespace evo
