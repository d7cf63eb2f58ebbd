#pragma once
// TimerQueue: delayed callbacks in game time or real time. A callback never runs
// inside the call that adds it (delay 0 runs on a later frame), can be cancelled
// through its handle, and dies with its owner's activation (see Scene).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace evo {

class FrameClock;

// Identifies one pending callback; stale handles are ignored.
struct TimerHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool IsNone() const { return generation == 0; }
    friend bool operator==(const TimerHandle&, const TimerHandle&) = default;
};

class TimerQueue {
public:
    // Runs one due callback; the scene wraps it so an exception is reported.
    using Runner = std::function<void(ObjectHandle owner, std::function<void()>& action)>;
    // Callbacks the queue has room for from the start, more than a level keeps
    // waiting at once, so that adding and releasing them grows nothing mid-level.
    static constexpr std::size_t kRoom = 512;

    TimerQueue();

    // Adds `action`, due `delay` seconds from now on the chosen clock.
    TimerHandle Add(const FrameClock& clock, ObjectHandle owner, float delay, bool realTime,
                    std::function<void()> action);
    // Forgets a pending callback.
    void Cancel(TimerHandle handle);
    // Forgets every pending callback of `owner`.
    void CancelAllOf(ObjectHandle owner);
    // Whether `handle` is still waiting.
    bool IsPending(TimerHandle handle) const;
    // Runs every callback due by the clock's current times, in due order, through `run`.
    void RunDue(const FrameClock& clock, const Runner& run);
    std::size_t PendingCount() const { return pending_; }

private:
    struct Slot {
        std::function<void()> action;
        ObjectHandle owner;
        std::uint64_t addedFrame = 0;
        std::uint32_t generation = 0;
        bool pending = false;
    };
    struct HeapEntry {
        double due;
        std::uint64_t sequence;  // keeps equal due times in the order they were added
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct Later {
        bool operator()(const HeapEntry& a, const HeapEntry& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };
    void Release(std::uint32_t slot);
    void RunHeap(std::vector<HeapEntry>& heap, double now, std::uint64_t frame, const Runner& run);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<HeapEntry> gameHeap_;
    std::vector<HeapEntry> realHeap_;
    std::vector<HeapEntry> deferred_;
    std::uint64_t sequence_ = 0;
    std::size_t pending_ = 0;
};

}  // namespace evo
