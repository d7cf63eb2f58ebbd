/*
 * Holds a deadline on a steady clock, moved on one period per Wait.
 */
#include "engine/backend/glfw/frame_pacer.h"

#include <thread>

namespace evo {

FramePacer::FramePacer(int fps) : fps_(fps > 0 ? fps : 0) {
    if (fps_ > 0) period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_));
    next_ = Clock::now();
}

void FramePacer::Wait() {
    if (fps_ == 0) return;
    // Stepping from the old deadline, not from now, keeps sleep overshoot from adding up.
    next_ += period_;
    const auto now = Clock::now();
    if (next_ <= now) {
        next_ = now;
        return;
    }
    std::this_thread::sleep_until(next_);
}

}  // namespace evo
