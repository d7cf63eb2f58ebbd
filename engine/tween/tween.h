#pragma once
// Tween: a handle to one running tween (its pool slot and generation), with the
// settings a caller chains after starting it:
//
//   Tweens(scene).Move(transform, to, 1).SetEase(Ease::Linear).OnComplete([&] { ... });
//
// A handle whose tween has finished or been killed does nothing and reports
// inactive. Handles are valid while the scene of their engine lives.

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace evo {

class TweenEngine;
struct TweenRecord;

// How a looping tween plays again: from the start, or back and forth.
enum class LoopType { Restart, Yoyo };

class Tween {
public:
    // A handle to no tween.
    Tween() = default;

    // The curve of the progress; `flashCount` is the half-cycle count of Ease::Flash.
    Tween& SetEase(Ease ease, int flashCount = 1);
    // Waits `seconds` (in the tween's own time base) before the first step; the start
    // value is read when the wait ends. Only before the tween has started.
    Tween& SetDelay(float seconds);
    // Plays `count` times in all (-1: forever); Yoyo plays every other time backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Advances in real time (on through time scale 0) instead of game time.
    Tween& SetRealTime(bool realTime = true);
    // Runs `action` once after the final value has been applied (never for an endless
    // tween that is not killed completing, nor for one whose target was destroyed).
    Tween& OnComplete(std::function<void()> action);
    // Stops the tween; with `complete` it first jumps to its final value and runs its
    // completion.
    void Kill(bool complete = false);
    // Whether the tween is still running (or waiting for its delay or first step).
    bool IsActive() const;

private:
    friend class TweenEngine;
    Tween(TweenEngine* engine, std::uint32_t slot, std::uint32_t generation)
        : engine_(engine), slot_(slot), generation_(generation) {}
    // The record while the tween lives, or nullptr.
    TweenRecord* Record() const;

    TweenEngine* engine_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace evo
