#pragma once
// FrameClock: the times of the frame. Game time is real time capped per frame
// and multiplied by the time scale; fixed steps are drawn from an accumulator of
// game time, so at time scale 0 none runs.

#include <cstdint>

namespace evo {

class FrameClock {
public:
    // Scaled seconds since the last frame (the fixed step inside fixed steps).
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // Real seconds since the last frame, capped, not scaled.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game seconds since start.
    double Time() const { return time_; }
    // Real seconds since start (sum of the capped real deltas).
    double UnscaledTime() const { return unscaledTime_; }
    // Frames begun so far; the first frame is 1.
    std::uint64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Negative scales count as 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds);
    // Longest real delta one frame may take; longer frames are cut to it so that
    // catch-up steps cannot spiral.
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds);

    // Starts a frame that took `realDelta` seconds.
    void BeginFrame(float realDelta);
    // Takes one fixed step from the accumulator; false when none is left.
    bool BeginFixedStep();
    // Ends the fixed step begun by BeginFixedStep.
    void EndFixedStep() { inFixedStep_ = false; }
    bool InFixedStep() const { return inFixedStep_; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 0.1f;
    double time_ = 0;
    double unscaledTime_ = 0;
    double accumulator_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace evo
