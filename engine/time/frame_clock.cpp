/*
 * Splits each frame's real delta into capped real time, scaled game time and a store of time for
 * fixed steps. After BeginFrame, the caller repeats BeginFixedStep and EndFixedStep until no step
 * is left.
 */
#include "engine/time/frame_clock.h"

#include <algorithm>

namespace evo {

// The floor matters: with a step of 0, BeginFixedStep would never return false.
void FrameClock::SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = std::max(seconds, 0.0001f); }

void FrameClock::SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = std::max(seconds, 0.0001f); }

void FrameClock::BeginFrame(float realDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = std::clamp(realDelta, 0.0f, maximumDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
}

bool FrameClock::BeginFixedStep() {
    // A small tolerance so that 0.02 + 0.02 + ... does not lose a step to rounding.
    if (accumulator_ + 1e-7 < fixedDeltaTime_) return false;
    // With a step of 0.02, a 0.05 frame yields two steps and carries 0.01 over.
    accumulator_ -= fixedDeltaTime_;
    if (accumulator_ < 0) accumulator_ = 0;
    inFixedStep_ = true;
    return true;
}

}  // namespace evo
