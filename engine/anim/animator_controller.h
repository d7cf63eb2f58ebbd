#pragma once
// AnimatorController: the state machine an Animator runs, authored as JSON:
//
//   { "type": "AnimatorController",
//     "parameters": [ { "name": "Moving", "type": "Bool", "defaultBool": false },
//                     { "name": "Start", "type": "Trigger" } ],
//     "states": [ { "name": "Idle", "speed": 1, "length": 1, "loop": true }, ... ],
//     "defaultState": "Idle",                      // the first state when left out
//     "transitions": [ { "from": "Idle", "to": "Run",   // "from": "*" is any state
//                        "conditions": [ { "parameter": "Moving", "mode": "If" } ],
//                        "hasExitTime": false, "exitTime": 1, "duration": 0.15 } ] }
//
// Parameter types: Float, Int, Bool, Trigger. Condition modes: If and IfNot (bool,
// trigger), Greater and Less (float, int), Equals and NotEqual (int), against
// `threshold`. Validate() checks the machine and resolves names to indices; an
// Animator runs only a validated controller.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace evo {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    void Reflect(Reflector& r);
};

// A state: one animation clip of `length` seconds played at `speed`.
struct AnimatorState {
    std::string name;
    float speed = 1;
    float length = 1;
    bool loop = true;
    void Reflect(Reflector& r);
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    void Reflect(Reflector& r);
};

// Fires when every condition holds and, with an exit time, once the state's
// normalized time has reached it. The state changes at once; what is drawn
// cross-fades from the old state's clip to the new one's over `duration`
// seconds (0 cuts).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.15f;
    void Reflect(Reflector& r);
};

// The name a transition's `from` gives to mean every state.
inline constexpr std::string_view kAnyState = "*";

class AnimatorController : public Asset {
    EVO_TYPE(AnimatorController)

public:
    // A transition with its names resolved to indices: `from` is -1 for any state.
    struct Resolved {
        int from = -1;
        int to = 0;
        // Index into Transitions().
        int transition = 0;
        // The parameter of each of the transition's conditions.
        std::vector<int> parameters;
    };

    // Parses and validates `text`, the file at resource path `path`; throws ContentError naming the file and field.
    static std::unique_ptr<AnimatorController> FromJson(std::string_view path, std::string_view text);

    // Checks the machine and resolves its names; throws ContentError naming the file, state and field.
    void Validate();
    bool IsValidated() const { return validated_; }
    // Counts successful validations, so users of resolved indices know to refresh them.
    std::uint32_t Version() const { return version_; }

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

    // After Validate: the index of the parameter named `name`, or -1.
    int ParameterIndex(std::string_view name) const;
    // After Validate: the index of the first state.
    int DefaultStateIndex() const { return defaultIndex_; }
    // After Validate: any-state transitions first, then the rest, each group in file order.
    const std::vector<Resolved>& ResolvedTransitions() const { return resolved_; }

    // Loading through here leaves the controller to be validated again.
    void Reflect(Reflector& r) override;

private:
    int StateIndex(std::string_view name) const;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::vector<Resolved> resolved_;
    int defaultIndex_ = 0;
    std::uint32_t version_ = 0;
    bool validated_ = false;
};

}  // namespace evo

EVO_ENUM_NAMES(evo::AnimatorParameterType, "Float", "Int", "Bool", "Trigger");
EVO_ENUM_NAMES(evo::AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual");
