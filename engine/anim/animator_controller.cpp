/*
 * Reads animator controllers from JSON and turns their names into checked indexes. FromJson parses
 * the text, walks it through the Reflect methods with a JsonReflector, then calls Validate.
 * Validate checks the parts against each other and builds resolved_, the list Animator runs on.
 * Reflect drops that result, so a controller filled by any reflector must pass Validate before an
 * animator can use it. Bad content throws ContentError with the file and the place in it.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace evo {
namespace {

using Json = nlohmann::json;

// Fills a controller (or one of its parts) from JSON through its Reflect, so a
// file read here has exactly the shape the content loader reads. Errors name the
// file and the place ("transitions[2]: conditions[0]").
class JsonReflector final : public Reflector {
public:
    // Reads the fields of `object`; `value` mode reads `object` itself as the field named "".
    JsonReflector(std::string_view file, std::string where, const Json& object, bool value = false)
        : file_(file), where_(std::move(where)), json_(object), value_(value) {
        // A list element may be a plain number or string, so only field mode insists on an object.
        if (!value_ && !json_.is_object()) Fail("must be an object");
    }

    // Builds "file: place: what" and leaves the place out at the top level, where it is empty.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ContentError(std::string(file_) + ": " + where_ + (where_.empty() ? "" : ": ") + what);
    }

    // Fails on a field no Reflect asked for (a misspelt name), except those in `extra`.
    void CheckAllRead(std::initializer_list<std::string_view> extra = {}) const {
        // An element reader has no fields of its own; Struct makes a separate reader for an object
        // and checks that one.
        if (value_) return;
        for (const auto& [key, unused] : json_.items()) {
            bool known = std::find(read_.begin(), read_.end(), key) != read_.end();
            for (std::string_view e : extra) known = known || e == key;
            if (!known) Fail("unknown field '" + key + "'");
        }
    }

    // An absent field leaves `v` untouched, so the member's default stands. The other readers keep
    // to this as well.
    void Value(std::string_view name, bool& v) override {
        if (const Json* j = Take(name, &Json::is_boolean, "true or false")) v = j->get<bool>();
    }
    void Value(std::string_view name, int& v) override {
        // A number written with a fraction, even 3.0, is not an integer to the JSON library and is
        // refused.
        const Json* j = Take(name, &Json::is_number_integer, "an integer");
        if (!j) return;
        // Out-of-range numbers are refused rather than narrowed.
        const bool fits = j->is_number_unsigned() ? j->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                  : j->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                        j->get<std::int64_t>() <= std::numeric_limits<int>::max();
        // The parser holds non-negative integers as unsigned, hence the two range tests:
        // 2147483648 fails the first, -2147483649 the second.
        if (!fits) Fail(FieldName(name) + " is out of range");
        v = j->get<int>();
    }
    void Value(std::string_view name, float& v) override {
        const Json* j = Take(name, &Json::is_number, "a number");
        if (!j) return;
        const double d = j->get<double>();
        // Written as a negated test so that NaN fails too. 1e39 fits a double but not a float, and
        // is refused here rather than becoming infinity.
        if (!(std::abs(d) <= std::numeric_limits<float>::max())) Fail(FieldName(name) + " is out of range");
        v = static_cast<float>(d);
    }
    void Value(std::string_view name, std::string& v) override {
        if (const Json* j = Take(name, &Json::is_string, "a string")) v = j->get<std::string>();
    }
    void Value(std::string_view name, Vec2&) override { Unsupported(name); }
    void Value(std::string_view name, Vec3&) override { Unsupported(name); }
    void Value(std::string_view name, Vec4&) override { Unsupported(name); }
    void Value(std::string_view name, Quat&) override { Unsupported(name); }
    void Value(std::string_view name, Color&) override { Unsupported(name); }
    void Reference(std::string_view name, ObjectHandle&, const RefTarget&) override { Unsupported(name); }

    // The position in `names` becomes the value, so the third name gives 2. This holds only while
    // the names are listed in enumerator order from 0. Matching is exact, including case.
    void Enum(std::string_view name, int& v, std::span<const std::string_view> names) override {
        const Json* j = Take(name, &Json::is_string, "a name");
        if (!j) return;
        const std::string given = j->get<std::string>();
        std::string expected;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == given) {
                v = static_cast<int>(i);
                return;
            }
            expected += (i ? ", " : "") + std::string(names[i]);
        }
        Fail(FieldName(name) + " is '" + given + "'; expected one of " + expected);
    }

    void List(std::string_view name, ListAccess& list) override {
        const Json* j = Take(name, &Json::is_array, "a list");
        if (!j) return;
        // Sized before any element is read, since Element fills the slot at its index. An absent
        // list returns above and keeps its old content, while an empty one clears it.
        list.Resize(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            JsonReflector element(file_, Place(std::string(name) + "[" + std::to_string(i) + "]"), (*j)[i], true);
            list.Element(element, i);
        }
    }

    void Struct(std::string_view name, StructAccess& s) override {
        const Json* j = Take(name, &Json::is_object, "an object");
        if (!j) return;
        // A list element's place already ends in its index, such as "conditions[0]", so it is
        // passed on as it is; a named field adds its name.
        JsonReflector fields(file_, value_ ? where_ : Place(std::string(name)), *j);
        s.Walk(fields);
        // Checked at each level after its own walk, so a misspelt name inside a nested object is
        // reported with that object's place.
        fields.CheckAllRead();
    }

private:
    // The JSON of field `name`, checked with `is`; nullptr when the field is absent.
    const Json* Take(std::string_view name, bool (Json::*is)() const noexcept, const char* kind) {
        const Json* j = &json_;
        // In value mode json_ is itself the value, so there is no name to look up or note.
        if (!value_) {
            // CheckAllRead refuses any key not noted here, so a reader that accepts a field has to
            // come through Take.
            read_.emplace_back(name);
            auto it = json_.find(std::string(name));
            if (it == json_.end()) return nullptr;
            j = &*it;
        }
        if (!(j->*is)()) Fail(FieldName(name) + " must be " + kind);
        return j;
    }
    // Throws only when the file gives such a field. A Reflect that merely offers one can still be
    // walked.
    void Unsupported(std::string_view name) {
        if (value_ || json_.contains(std::string(name))) Fail(FieldName(name) + " cannot be read from a controller file");
    }
    std::string FieldName(std::string_view name) const {
        return value_ ? "value" : "field '" + std::string(name) + "'";
    }
    std::string Place(const std::string& part) const { return where_.empty() ? part : where_ + ": " + part; }

    // The path and the JSON are borrowed, not copied: both must outlive the reflector and the
    // nested ones made from it.
    std::string_view file_;
    std::string where_;
    const Json& json_;
    bool value_;
    std::vector<std::string> read_;
};

// Keeps Holds from reading a member of Value that the parameter's type does not use. Exact
// comparison is for Int only; a Float takes Greater or Less.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

// The names given here and in the Reflect methods below are the keys of the file; renaming one
// makes existing files fail as having an unknown field.
void AnimatorParameter::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("defaultFloat", defaultFloat);
    r.Field("defaultInt", defaultInt);
    r.Field("defaultBool", defaultBool);
}

void AnimatorState::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("speed", speed);
    r.Field("length", length);
    r.Field("loop", loop);
}

void AnimatorCondition::Reflect(Reflector& r) {
    r.Field("parameter", parameter);
    r.Field("mode", mode);
    r.Field("threshold", threshold);
}

void AnimatorTransition::Reflect(Reflector& r) {
    r.Field("from", from);
    r.Field("to", to);
    r.Field("conditions", conditions);
    r.Field("hasExitTime", hasExitTime);
    r.Field("exitTime", exitTime);
    r.Field("duration", duration);
}

void AnimatorController::Reflect(Reflector& r) {
    r.Field("parameters", parameters_);
    r.Field("states", states_);
    r.Field("defaultState", defaultState_);
    r.Field("transitions", transitions_);
    // The walk may have changed any part, so the old indexes cannot be kept. Animator::Bound sees
    // the cleared mark and validates again on its next use.
    validated_ = false;
    resolved_.clear();
}

// Returns a validated controller that the caller owns, or throws; it never returns null.
std::unique_ptr<AnimatorController> AnimatorController::FromJson(std::string_view path, std::string_view text) {
    Json root;
    try {
        // The last two arguments make errors throw and let the file contain comments.
        root = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& e) {
        // Also a number past the double range, which is no parse_error.
        throw ContentError(std::string(path) + ": malformed JSON: " + e.what());
    }
    auto controller = std::make_unique<AnimatorController>();
    controller->SetPath(std::string(path));
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name.
    // The extension stays: "a/run.json" gives "run.json".
    controller->SetName(std::string(path.substr(path.rfind('/') + 1)));
    // Refuses a root that is not an object, so the lookups of 'type' below have an object to work
    // on.
    JsonReflector fields(path, "", root);
    if (root.contains("type") && root["type"] != AnimatorController::kTypeName) {
        fields.Fail("field 'type' is " + root["type"].dump() + ", not AnimatorController");
    }
    controller->Reflect(fields);
    // 'type' is optional and was checked above; Reflect does not ask for it, so it has to be
    // excepted here.
    fields.CheckAllRead({"type"});
    controller->Validate();
    return controller;
}

// Gives the first match or -1. Validate relies on getting the first to find duplicates.
int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::Validate() {
    // Cleared first, so a throw partway leaves the controller unvalidated and without transitions,
    // never with half of them.
    validated_ = false;
    resolved_.clear();
    const std::string file = Path().empty() ? "animator controller '" + Name() + "'" : Path();
    auto fail = [&](const std::string& where, const std::string& what) {
        throw ContentError(file + ": " + where + ": " + what);
    };
    if (states_.empty()) fail("states", "the controller has no states");
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const AnimatorState& s = states_[i];
        const std::string where = "states[" + std::to_string(i) + "] '" + s.name + "'";
        if (s.name.empty()) fail(where, "field 'name' is empty");
        // The lookup finds the first holder of a name: if states 1 and 3 share one, it gives 1 for
        // state 3 and the check fails.
        if (StateIndex(s.name) != static_cast<int>(i)) fail(where, "another state has this name");
        // Zero and negative speeds pass; only infinity and NaN are refused.
        if (!std::isfinite(s.speed)) fail(where, "field 'speed' is not a number");
        // Animator::Advance divides by the length. The negated test also catches NaN.
        if (!(s.length > 0)) fail(where, "field 'length' must be above 0");
    }
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "] '" + parameters_[i].name + "'";
        if (parameters_[i].name.empty()) fail(where, "field 'name' is empty");
        if (ParameterIndex(parameters_[i].name) != static_cast<int>(i)) fail(where, "another parameter has this name");
    }
    // Without a named default the first state is used, which exists because an empty list failed
    // above.
    defaultIndex_ = defaultState_.empty() ? 0 : StateIndex(defaultState_);
    if (defaultIndex_ < 0) fail("defaultState", "no state named '" + defaultState_ + "'");

    std::vector<Resolved> anyState;
    std::vector<Resolved> fromState;
    for (std::size_t i = 0; i < transitions_.size(); ++i) {
        const AnimatorTransition& t = transitions_[i];
        const std::string where = "transitions[" + std::to_string(i) + "] (" + t.from + " -> " + t.to + ")";
        Resolved r;
        r.transition = static_cast<int>(i);
        r.from = t.from == kAnyState ? -1 : StateIndex(t.from);
        // -1 stands for any state as well as for a name not found, so the name itself must tell
        // the two apart.
        if (t.from != kAnyState && r.from < 0) fail(where, "field 'from': no state named '" + t.from + "'");
        r.to = StateIndex(t.to);
        if (r.to < 0) fail(where, "field 'to': no state named '" + t.to + "'");
        // With neither, the transition would hold on every Advance and the state would be left at
        // once.
        if (t.conditions.empty() && !t.hasExitTime) fail(where, "needs a condition or an exit time");
        // 0 is allowed and means a hard cut with no fade.
        if (!(t.duration >= 0)) fail(where, "field 'duration': a cross-fade cannot last less than 0 seconds");
        for (std::size_t c = 0; c < t.conditions.size(); ++c) {
            const AnimatorCondition& condition = t.conditions[c];
            const std::string at = where + ": conditions[" + std::to_string(c) + "]";
            const int p = ParameterIndex(condition.parameter);
            if (p < 0) fail(at, "field 'parameter': no parameter named '" + condition.parameter + "'");
            const AnimatorParameterType type = parameters_[static_cast<std::size_t>(p)].type;
            if (!ModeFits(condition.mode, type)) {
                fail(at, "mode " + std::string(EnumName(condition.mode)) + " does not apply to " +
                             std::string(EnumName(type)) + " parameter '" + condition.parameter + "'");
            }
            // One index per condition in the same order, repeats included: Holds pairs
            // parameters[c] with conditions[c].
            r.parameters.push_back(p);
        }
        (r.from < 0 ? anyState : fromState).push_back(std::move(r));
    }
    // Any-state transitions go first and each group keeps its file order. If the file lists A to
    // B, any to C, B to A, the result is transitions 1, 0, 2. Animator takes the first that holds.
    resolved_ = std::move(anyState);
    resolved_.insert(resolved_.end(), std::make_move_iterator(fromState.begin()),
                     std::make_move_iterator(fromState.end()));
    validated_ = true;
    // Raised only on success. Animators bound to the earlier version see the difference and start
    // over from the defaults.
    ++version_;
}

}  // namespace evo
