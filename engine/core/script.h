#pragma once
// Script: the base of game behaviour. The scene calls its hooks in the frame
// order written in scene.h; a hook a script does not override costs nothing.

#include <functional>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/time/timer_queue.h"

namespace evo {

class Collider;

// Which optional hooks a script type overrides (so the scene only lists those).
enum ScriptHook : std::uint16_t {
    kHookFirstFrame = 1 << 0,
    kHookFrame = 1 << 1,
    kHookFixedStep = 1 << 2,
    kHookAfterFrame = 1 << 3,
};

class Script : public Behaviour {
    EVO_TYPE(Script)

public:
    // Runs `action` once after `delay` seconds of game time (real time when
    // `realTime`), never inside this call; dies with this script's activation.
    TimerHandle Invoke(float delay, std::function<void()> action, bool realTime = false);
    // Cancels a pending Invoke of this script; a fired or unknown handle is ignored.
    void CancelInvoke(TimerHandle handle);
    // Whether the first-frame step has run.
    bool IsStarted() const { return started_; }

    // A trigger contact began between this object's collider or body and `other`.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    // The application was paused (true) or resumed (false).
    virtual void OnPause(bool paused) { (void)paused; }
    // The application is quitting; runs before any destruction.
    virtual void OnQuit() {}

    // The hooks below are public so HookMaskOf can see overrides; keep overrides public too.
    // Once, before the first per-frame step.
    virtual void OnFirstFrame() {}
    // Every frame.
    virtual void OnFrame() {}
    // Every fixed step, before the physics step.
    virtual void OnFixedStep() {}
    // Every frame after the frame's updates, timers and tweens.
    virtual void OnAfterFrame() {}

private:
    friend class Scene;
    bool started_ = false;
    bool startQueued_ = false;
};

// The optional hooks that T overrides.
template <class T>
constexpr std::uint16_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<Script, T>) {
        return 0;
    } else {
        std::uint16_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnFirstFrame), void (Script::*)()>) mask |= kHookFirstFrame;
        if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Script::*)()>) mask |= kHookFrame;
        if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Script::*)()>) mask |= kHookFixedStep;
        if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Script::*)()>) mask |= kHookAfterFrame;
        return mask;
    }
}

// Creates a T ready to attach (the only way components are made).
template <class T>
T* MakeComponent() {
    T* component = new T();
    component->hooks_ = HookMaskOf<T>();
    component->typeId_ = &T::kTypeId;
    return component;
}

}  // namespace evo
