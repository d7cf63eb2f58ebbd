/*
 * Checks how controller JSON becomes an AnimatorController and how faulty text is refused. One
 * test parses a complete document and reads it back through the accessors, including the indices
 * that names were resolved to. The parameterised test feeds a table of broken texts to the same
 * FromJson call and expects a ContentError naming both the asset path and the place of the fault.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/core/errors.h"

namespace evo {
namespace {

TEST(AnimAnimatorController, ParsesParametersStatesAndTransitions) {
    // The comment line inside the text is part of the check, since strict JSON would refuse it.
    // "Attack" names both a parameter and a state, so the two kinds of name must be looked up
    // separately.
    auto c = AnimatorController::FromJson("Anims/Boss", R"({
      // Comments are allowed.
      "type": "AnimatorController",
      "parameters": [ { "name": "Attack", "type": "Trigger" },
                      { "name": "Rage", "type": "Float", "defaultFloat": 0.5 },
                      { "name": "Phase", "type": "Int", "defaultInt": 2 } ],
      "states": [ { "name": "Idle" }, { "name": "Attack", "speed": 1.5, "length": 0.8, "loop": false } ],
      "defaultState": "Attack",
      "transitions": [ { "from": "*", "to": "Attack", "conditions": [ { "parameter": "Attack" } ] },
                       { "from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 0.9,
                         "conditions": [ { "parameter": "Rage", "mode": "Less", "threshold": 1 },
                                         { "parameter": "Phase", "mode": "NotEqual", "threshold": 3 } ] } ]
    })");
    EXPECT_EQ(c->Path(), "Anims/Boss");
    // The name is the last segment of the asset path.
    EXPECT_EQ(c->Name(), "Boss");
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(c->Parameters().size(), 3u);
    EXPECT_EQ(c->Parameters()[1].defaultFloat, 0.5f);
    EXPECT_EQ(c->Parameters()[2].defaultInt, 2);
    EXPECT_EQ(c->States()[1].speed, 1.5f);
    EXPECT_FALSE(c->States()[1].loop);
    // The default is the second state listed, so simply taking the first one would fail here.
    EXPECT_EQ(c->DefaultStateIndex(), 1);
    EXPECT_EQ(c->ParameterIndex("Phase"), 2);
    // An unknown name gives -1 rather than an error.
    EXPECT_EQ(c->ParameterIndex("Missing"), -1);
    ASSERT_EQ(c->ResolvedTransitions().size(), 2u);
    // The "*" source resolves to -1, which can't collide with a real state index.
    EXPECT_EQ(c->ResolvedTransitions()[0].from, -1);
    // Rage and Phase sit at 1 and 2 in the parameter list, in the order of the conditions.
    EXPECT_EQ(c->ResolvedTransitions()[1].parameters, (std::vector<int>{1, 2}));
}

struct BadFile {
    // Becomes the test's name suffix, so it must be unique and hold only letters and digits.
    const char* name;
    const char* text;
    // Looked up as a substring, so the message may say more around it.
    const char* fragment;
};

class AnimBadControllerFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(AnimBadControllerFiles, NameTheFileAndThePlace) {
    const BadFile& f = GetParam();
    try {
        // A text that parses falls through to the failure below; an exception of another type
        // isn't caught here and fails the test too.
        AnimatorController::FromJson("Anims/Broken", f.text);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Anims/Broken"), std::string::npos) << what;
        EXPECT_NE(what.find(f.fragment), std::string::npos) << what;
    }
}

// Joins adjacent string literals, so the argument must be a literal holding further fields without
// the outer braces. Moving is declared without a type, and the mode row below expects it to be
// reported as Bool.
#define EVO_CONTROLLER(...) "{ \"parameters\": [ { \"name\": \"Moving\" } ], " __VA_ARGS__ " }"

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimBadControllerFiles,
    ::testing::Values(
        BadFile{"MalformedJson", "{ \"states\": [ { \"name\": \"Idle\" }\n ", "line 2"},
        BadFile{"NotAnObject", "[1, 2]", "must be an object"},
        BadFile{"WrongAssetType", R"({ "type": "Material", "states": [ { "name": "Idle" } ] })",
                "field 'type' is \"Material\", not AnimatorController"},
        BadFile{"UnknownField", R"({ "sates": [] })", "unknown field 'sates'"},
        BadFile{"NoStates", R"({ "states": [] })", "no states"},
        BadFile{"WrongValueType", R"({ "states": [ { "name": "Idle", "speed": "fast" } ] })",
                "states[0]: field 'speed' must be a number"},
        BadFile{"HugeNumber", R"({ "states": [ { "name": "Idle", "length": 1e300 } ] })",
                "states[0]: field 'length' is out of range"},
        BadFile{"HugeInteger", R"({ "parameters": [ { "name": "X", "type": "Int", "defaultInt": 9999999999 } ],
                  "states": [ { "name": "Idle" } ] })", "field 'defaultInt' is out of range"},
        BadFile{"ZeroLength", R"({ "states": [ { "name": "Idle", "length": 0 } ] })",
                "states[0] 'Idle': field 'length' must be above 0"},
        BadFile{"DuplicateState", R"({ "states": [ { "name": "Idle" }, { "name": "Idle" } ] })",
                "states[1] 'Idle': another state"},
        BadFile{"UnknownParameterType", R"({ "parameters": [ { "name": "X", "type": "Boolean" } ],
                  "states": [ { "name": "Idle" } ] })", "'Boolean'; expected one of Float, Int, Bool, Trigger"},
        BadFile{"MissingDefaultState", R"({ "defaultState": "Walk", "states": [ { "name": "Idle" } ] })",
                "defaultState: no state named 'Walk'"},
        BadFile{"TransitionToMissingState", EVO_CONTROLLER(R"("states": [ { "name": "Idle" } ],
                  "transitions": [ { "from": "Idle", "to": "Runn", "conditions": [ { "parameter": "Moving" } ] } ])"),
                "transitions[0] (Idle -> Runn): field 'to': no state named 'Runn'"},
        BadFile{"TransitionFromMissingState", EVO_CONTROLLER(R"("states": [ { "name": "Idle" } ],
                  "transitions": [ { "from": "Walk", "to": "Idle", "conditions": [ { "parameter": "Moving" } ] } ])"),
                "field 'from': no state named 'Walk'"},
        BadFile{"ConditionOnUnknownParameter", R"({ "states": [ { "name": "Idle" }, { "name": "Run" } ],
                  "transitions": [ { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "Moovng" } ] } ] })",
                "transitions[0] (Idle -> Run): conditions[0]: field 'parameter': no parameter named 'Moovng'"},
        BadFile{"ModeThatDoesNotFitTheType", EVO_CONTROLLER(R"("states": [ { "name": "Idle" }, { "name": "Run" } ],
                  "transitions": [ { "from": "Idle", "to": "Run",
                                     "conditions": [ { "parameter": "Moving", "mode": "Greater" } ] } ])"),
                "mode Greater does not apply to Bool parameter 'Moving'"},
        BadFile{"TransitionThatWouldAlwaysFire", R"({ "states": [ { "name": "Idle" }, { "name": "Run" } ],
                  "transitions": [ { "from": "Idle", "to": "Run" } ] })", "needs a condition or an exit time"},
        BadFile{"UnknownConditionField", EVO_CONTROLLER(R"("states": [ { "name": "Idle" } ],
                  "transitions": [ { "from": "Idle", "to": "Idle", "conditions": [ { "param": "Moving" } ] } ])"),
                "transitions[0]: conditions[0]: unknown field 'param'"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace evo
