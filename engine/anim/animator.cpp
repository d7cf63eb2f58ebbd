/*
 * Runs a controller's state machine for one body. Parameter calls go through Find and then Bound,
 * so the first use after a controller change or revalidation resets values, state and fade to the
 * controller's defaults. Advance moves the clocks, then tests the transitions against those
 * values. CurrentState and PreviousState are const and do not bind, so they return nullptr until
 * another call has. The stored values and state indexes belong to one controller version and mean
 * nothing for another.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/animator_system.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

// Outlives every call, so CurrentStateName can return a reference even with no controller.
const std::string kNoState;

}  // namespace

const Animator* Animator::OnOrAbove(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (const Animator* a = o->GetComponent<Animator>()) return a;
    }
    return nullptr;
}

// Only drops the binding: the next Bound call loads the defaults. Giving the same controller again
// therefore restarts it too, and parameters set before this call are lost.
void Animator::SetController(Ref<AnimatorController> controller) {
    controller_ = controller;
    bound_ = {};
    boundVersion_ = 0;
}

const AnimatorController* Animator::Bound() {
    AnimatorController* controller = controller_.Get();
    if (!controller) return nullptr;
    const bool same = bound_ == controller->Handle();
    if (!controller->IsValidated()) {
        // A controller that failed for this animator was reported already.
        if (same && boundVersion_ == 0) return nullptr;
        // Noted with version 0 before Validate runs, so that if it throws, the next call returns
        // early instead of validating and logging again every frame.
        bound_ = controller->Handle();
        boundVersion_ = 0;
        try {
            controller->Validate();
        } catch (const ContentError& e) {
            Log::Error("Animator on '" + Owner().Path() + "': " + e.what());
            return nullptr;
        }
    }
    // The handle alone is not enough: a controller that was read again keeps its handle, but its
    // indexes may have moved. Each successful Validate raises the version.
    if (bound_ == controller->Handle() && boundVersion_ == controller->Version()) return controller;
    // A new or revalidated controller: start over from its defaults.
    bound_ = controller->Handle();
    boundVersion_ = controller->Version();
    // Replaces all old values, in the order of the controller's parameters, so a parameter's index
    // is also its index here.
    values_.assign(controller->Parameters().size(), {});
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& p = controller->Parameters()[i];
        values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    state_ = controller->DefaultStateIndex();
    normalizedTime_ = 0;
    previous_ = -1;
    blend_ = 1;
    return controller;
}

// Keyed by name alone and kept across controller changes: once a name has been reported, a
// different problem with it stays quiet.
void Animator::WarnOnce(std::string_view name, const std::string& message) {
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.emplace_back(name);
    Log::Warning("Animator on '" + Owner().Path() + "': " + message);
}

// The pointer goes into values_, which the next rebinding refills, so callers use it at once and
// do not keep it.
Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type) {
    const AnimatorController* controller = Bound();
    if (!controller) {
        WarnOnce(name, "no usable controller for parameter '" + std::string(name) + "'");
        return nullptr;
    }
    const int index = controller->ParameterIndex(name);
    if (index < 0) {
        WarnOnce(name, "parameter '" + std::string(name) + "' does not exist");
        return nullptr;
    }
    const AnimatorParameterType actual = controller->Parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        WarnOnce(name, "parameter '" + std::string(name) + "' is a " + std::string(EnumName(actual)) + ", not a " +
                           std::string(EnumName(type)));
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool)) v->b = value;
}

bool Animator::GetBool(std::string_view name) {
    const Value* v = Find(name, AnimatorParameterType::Bool);
    return v && v->b;
}

// Shares `b` with bools, but Find checks the type, so SetBool cannot set a trigger nor SetTrigger
// a bool.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->b = false;
}

bool Animator::IsTriggerSet(std::string_view name) {
    const Value* v = Find(name, AnimatorParameterType::Trigger);
    return v && v->b;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::Float)) v->f = value;
}

float Animator::GetFloat(std::string_view name) {
    const Value* v = Find(name, AnimatorParameterType::Float);
    return v ? v->f : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, AnimatorParameterType::Int)) v->i = value;
}

int Animator::GetInteger(std::string_view name) {
    const Value* v = Find(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}

const std::string& Animator::CurrentStateName() {
    const AnimatorController* controller = Bound();
    return controller ? controller->States()[static_cast<std::size_t>(state_)].name : kNoState;
}

// The version check keeps state_ from indexing a state list that has been validated anew since
// binding and may be shorter.
const AnimatorState* Animator::CurrentState() const {
    const AnimatorController* controller = controller_.Get();
    if (!controller || boundVersion_ == 0 || boundVersion_ != controller->Version() || state_ < 0) return nullptr;
    return &controller->States()[static_cast<std::size_t>(state_)];
}

const AnimatorState* Animator::PreviousState() const {
    const AnimatorController* controller = controller_.Get();
    if (!controller || boundVersion_ == 0 || boundVersion_ != controller->Version() || previous_ < 0) return nullptr;
    return &controller->States()[static_cast<std::size_t>(previous_)];
}

// All conditions must hold, and the exit time too if there is one. Exit time counts in clip
// lengths: 0.9 in a 2 second state at speed 1 is reached after 1.8 seconds. With no conditions,
// the exit time alone decides.
bool Animator::Holds(const AnimatorController& controller, const AnimatorController::Resolved& t) const {
    const AnimatorTransition& transition = controller.Transitions()[static_cast<std::size_t>(t.transition)];
    if (transition.hasExitTime && normalizedTime_ < transition.exitTime) return false;
    for (std::size_t c = 0; c < t.parameters.size(); ++c) {
        const AnimatorCondition& condition = transition.conditions[c];
        const Value& v = values_[static_cast<std::size_t>(t.parameters[c])];
        const bool isFloat = controller.Parameters()[static_cast<std::size_t>(t.parameters[c])].type ==
                             AnimatorParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > condition.threshold; break;
            case AnimatorConditionMode::Less: ok = number < condition.threshold; break;
            // Equals and NotEqual apply to Int parameters only; the threshold loses its fraction,
            // so 2.7 tests for 2.
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(condition.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(condition.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    const AnimatorController* controller = Bound();
    if (!controller || speed_ == 0) return;
    const AnimatorState& state = controller->States()[static_cast<std::size_t>(state_)];
    // With deltaTime 0.02, state speed 2 and length 0.5, this adds 0.08. Time is not wrapped at 1,
    // so exit times past the first loop work. Validate has made sure that length is above 0.
    normalizedTime_ += deltaTime * speed_ * state.speed / state.length;
    if (previous_ >= 0) {
        const AnimatorState& left = controller->States()[static_cast<std::size_t>(previous_)];
        previousTime_ += deltaTime * speed_ * left.speed / left.length;
        // The fade runs on the animator's speed, not on the state's: a 0.25 second fade gains 0.2
        // in a 0.05 second frame at speed 1.
        blend_ = fadeLength_ > 0 ? std::min(1.0f, blend_ + deltaTime * speed_ / fadeLength_) : 1;
        if (blend_ >= 1) previous_ = -1;
    }
    for (const AnimatorController::Resolved& t : controller->ResolvedTransitions()) {
        // An any-state transition into the current state is skipped, or it would restart that
        // state for as long as its conditions held. A transition that names its own state as
        // `from` may restart it.
        const bool applies = t.from < 0 ? t.to != state_ : t.from == state_;
        if (!applies || !Holds(*controller, t)) continue;
        // The transition consumes the triggers it tested.
        for (int p : t.parameters) {
            if (controller->Parameters()[static_cast<std::size_t>(p)].type == AnimatorParameterType::Trigger) {
                values_[static_cast<std::size_t>(p)].b = false;
            }
        }
        const float fade = controller->Transitions()[static_cast<std::size_t>(t.transition)].duration;
        // The old state and its time are saved before they are overwritten below. A transition
        // during a fade drops the earlier state left and starts a new fade from 0.
        previous_ = fade > 0 ? state_ : -1;
        previousTime_ = normalizedTime_;
        fadeLength_ = fade;
        blend_ = fade > 0 ? 0 : 1;
        state_ = t.to;
        normalizedTime_ = 0;
        // Stops at the first match, so the order of the resolved transitions is their priority.
        return;
    }
}

void Animator::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("controller", controller_);
    r.Field("speed", speed_);
}

// In a scene without an AnimatorSystem the animator is simply not registered.
void Animator::OnEnable() {
    if (auto* system = GetScene().FindSystem<AnimatorSystem>()) system->Add(*this);
}

void Animator::OnDisable() {
    if (auto* system = GetScene().FindSystem<AnimatorSystem>()) system->Remove(*this);
}

}  // namespace evo
