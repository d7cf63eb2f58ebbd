/*
 * Stores callbacks in reusable slots and orders them in two heaps, one for game time and one for
 * real time. Add fills a slot and pushes an entry stamped with the slot's generation. Cancelling
 * frees the slot but leaves the entry, which RunHeap discards when it surfaces. RunDue handles
 * game time first, then real time.
 */
#include "engine/time/timer_queue.h"

#include <algorithm>

#include "engine/time/frame_clock.h"

namespace evo {

TimerQueue::TimerQueue() {
    slots_.reserve(kRoom);
    free_.reserve(kRoom);
    gameHeap_.reserve(kRoom);
    realHeap_.reserve(kRoom);
    deferred_.reserve(kRoom);
}

TimerHandle TimerQueue::Add(const FrameClock& clock, ObjectHandle owner, float delay, bool realTime,
                            std::function<void()> action) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    // Generation 0 means no handle, so a counter that wraps skips to 1.
    if (++slot.generation == 0) slot.generation = 1;
    slot.action = std::move(action);
    slot.owner = owner;
    slot.addedFrame = clock.FrameCount();
    slot.pending = true;
    ++pending_;

    const double now = realTime ? clock.UnscaledTime() : clock.Time();
    auto& heap = realTime ? realHeap_ : gameHeap_;
    heap.push_back({now + std::max(delay, 0.0f), ++sequence_, index, slot.generation});
    // Later reverses the comparison, so the standard max-heap keeps the earliest due entry at the
    // front.
    std::push_heap(heap.begin(), heap.end(), Later{});
    return {index, slot.generation};
}

bool TimerQueue::IsPending(TimerHandle handle) const {
    return handle.slot < slots_.size() && slots_[handle.slot].pending &&
           slots_[handle.slot].generation == handle.generation;
}

void TimerQueue::Release(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.pending = false;
    slot.action = nullptr;
    // Handles and heap entries that still name this slot stop matching, even once another callback
    // reuses it.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    --pending_;
}

void TimerQueue::Cancel(TimerHandle handle) {
    // The check keeps a stale handle from freeing the slot twice or cancelling its next occupant.
    if (IsPending(handle)) Release(handle.slot);
}

void TimerQueue::CancelAllOf(ObjectHandle owner) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].pending && slots_[i].owner == owner) Release(i);
    }
}

void TimerQueue::RunHeap(std::vector<HeapEntry>& heap, double now, std::uint64_t frame, const Runner& run) {
    deferred_.clear();
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        const HeapEntry entry = heap.back();
        heap.pop_back();
        Slot& slot = slots_[entry.slot];
        if (!slot.pending || slot.generation != entry.generation) continue;  // cancelled
        // A callback added in frame 7 with delay 0 is already due, but runs in frame 8 at the
        // earliest. It is set aside because pushing it back now would bring it to the front again
        // and the loop would not end.
        if (slot.addedFrame >= frame) {
            // Added during this frame: its turn comes on a later frame.
            deferred_.push_back(entry);
            continue;
        }
        // Moved to a local because the action may add callbacks, which can reuse this slot or
        // reallocate slots_; `slot` must not be used after run.
        std::function<void()> action = std::move(slot.action);
        const ObjectHandle owner = slot.owner;
        // Free the slot first: the handle is spent once the action starts.
        Release(entry.slot);
        run(owner, action);
    }
    // Due time and sequence are unchanged, so deferred entries keep their place in the order.
    for (const HeapEntry& entry : deferred_) {
        heap.push_back(entry);
        std::push_heap(heap.begin(), heap.end(), Later{});
    }
}

void TimerQueue::RunDue(const FrameClock& clock, const Runner& run) {
    RunHeap(gameHeap_, clock.Time(), clock.FrameCount(), run);
    RunHeap(realHeap_, clock.UnscaledTime(), clock.FrameCount(), run);
}

}  // namespace evo
