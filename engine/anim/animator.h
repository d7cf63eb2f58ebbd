#pragma once
// Animator: runs an AnimatorController on a body. Scripts set parameters; each
// frame, after the updates, the animator system advances the current state's
// normalized time by deltaTime x speed x the state's speed / its length, then
// takes at most one transition whose conditions hold (any-state transitions
// first, never into the current state). A trigger stays set until a transition
// that tests it fires, which clears it. At speed 0 the animator is frozen:
// time stands and no transition fires until the speed comes back.
//
// A parameter the controller lacks (or of another type) is logged once per
// animator and name, and otherwise ignored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace evo {

class Animator : public Behaviour {
    EVO_TYPE(Animator)

public:
    // Parameter values an animator has room for when it is made: a model first shown
    // mid-level (a hero's next form) then binds its controller without growing them.
    static constexpr std::size_t kParametersReady = 16;
    Animator() { values_.reserve(kParametersReady); }

    // The animator on `object` or the nearest one above it (what poses a body's models), or nullptr.
    static const Animator* OnOrAbove(const SceneObject& object);

    Ref<AnimatorController> Controller() const { return controller_; }
    // Starts `controller` from its default state and parameter defaults.
    void SetController(Ref<AnimatorController> controller);

    // Playback speed multiplier (0 freezes).
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether the trigger `name` is set and not yet consumed.
    bool IsTriggerSet(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);

    // The current state's name ("" without a usable controller).
    const std::string& CurrentStateName();
    bool IsInState(std::string_view name) { return CurrentStateName() == name; }
    // Time in the current state in clip lengths (1.5 is halfway through the second loop).
    float NormalizedTime() const { return normalizedTime_; }
    // The current state, or nullptr before the controller is bound (read by the drawing backend).
    const AnimatorState* CurrentState() const;

    // The cross-fade after a transition: the state left, its time going on, and
    // how far the fade has come (1 once it is over, or when no state was left).
    const AnimatorState* PreviousState() const;
    float PreviousNormalizedTime() const { return previousTime_; }
    float BlendWeight() const { return blend_; }

    // Advances by `deltaTime` seconds of game time (called by the animator system).
    void Advance(float deltaTime);

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One parameter's value (bool and trigger use `b`).
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    // The usable controller, started from its defaults when it changed; nullptr when none.
    const AnimatorController* Bound();
    // The value of parameter `name` of `type`, or nullptr (logged once) when there is none.
    Value* Find(std::string_view name, AnimatorParameterType type);
    void WarnOnce(std::string_view name, const std::string& message);
    bool Holds(const AnimatorController& controller, const AnimatorController::Resolved& t) const;

    Ref<AnimatorController> controller_;
    ObjectHandle bound_;
    // The controller version the values and state belong to; 0 when none or it failed.
    std::uint32_t boundVersion_ = 0;
    std::vector<Value> values_;
    std::vector<std::string> warned_;
    int state_ = -1;
    float normalizedTime_ = 0;
    int previous_ = -1;
    float previousTime_ = 0;
    float blend_ = 1;
    float fadeLength_ = 0;
    float speed_ = 1;
};

}  // namespace evo
