#pragma once
// FramePacer: caps the frame rate below what vsync gives (players ask for 30 to
// save battery). Wait() sleeps until the next frame's start; a frame that ran
// late starts the next one at once instead of trying to catch up.

#include <chrono>

namespace evo {

class FramePacer {
public:
    // `fps` frames per second at most; 0 or less: no cap.
    explicit FramePacer(int fps);
    // Sleeps until the next frame may start.
    void Wait();
    int Cap() const { return fps_; }

private:
    using Clock = std::chrono::steady_clock;
    int fps_;
    Clock::duration period_{};
    Clock::time_point next_{};
};

}  // namespace evo
