// The content checker's model checks on objects made in code around the rigged
// bar of tests/engine/render/fixtures: parts that are not in the model, states
// without a clip, a hero's stage parts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/model_check.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/render/glb_reader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "runner/hero.h"
#include "tests/engine/render/glb_edit.h"

namespace evo {
namespace {

// Three states against a bar that has clips for Idle and Bend only, so Wave is the one state a
// check can complain about.
constexpr const char* kController = R"({
  "type": "AnimatorController",
  "states": [ { "name": "Idle" }, { "name": "Bend" }, { "name": "Wave" } ]
})";

// Supplies a model, a controller and an empty scene. Components are given raw pointers to the
// first two, which the fixture owns. Members are destroyed in reverse order, so the scene goes
// before the assets its components point at.
class ModelCheck : public ::testing::Test {
protected:
    // The member initialisers have already run here, so both pointers can be used. The paths set
    // are the ones the expected messages quote.
    ModelCheck() {
        model_->SetPath("Models/Bar");
        controller_->SetPath("Anims/Bar");
    }
    // Matches a fragment of any one message, so a test can look for one problem among several
    // without fixing their order or full wording.
    static bool Says(const std::vector<std::string>& problems, const std::string& part) {
        for (const std::string& p : problems) {
            if (p.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<Model> model_ =
        ReadGlb("bent_bar.glb", test::ReadBytes(EVO_SOURCE_DIR "/tests/engine/render/fixtures/bent_bar.glb"));
    std::unique_ptr<AnimatorController> controller_ = AnimatorController::FromJson("Anims/Bar", kController);
    Scene scene_;
};

TEST_F(ModelCheck, APartNotInTheModelIsAProblem) {
    auto& renderer = scene_.CreateObject("Bar").AddComponent<SkinnedMeshRenderer>();
    renderer.SetModel(model_.get());
    renderer.SetPart("Bar");
    EXPECT_TRUE(ModelProblems(renderer.Owner()).empty());
    renderer.SetPart("Handle");
    const auto problems = ModelProblems(renderer.Owner());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "component SkinnedMeshRenderer, field 'part': model 'Models/Bar' has no part 'Handle'");
}

// The animator sits on the parent and the renderer on the child, so the check has to look up the
// hierarchy from the object it is given to find the states.
TEST_F(ModelCheck, EachStateOfTheAnimatorAboveNeedsAClip) {
    SceneObject& body = scene_.CreateObject("Body");
    body.AddComponent<Animator>().SetController(controller_.get());
    auto& renderer = scene_.CreateObject("Mesh", &body).AddComponent<SkinnedMeshRenderer>();
    renderer.SetModel(model_.get());
    const auto problems = ModelProblems(renderer.Owner());
    ASSERT_EQ(problems.size(), 1u) << "Idle and Bend have clips";
    EXPECT_TRUE(Says(problems, "has no clip 'Wave'")) << problems[0];
    EXPECT_TRUE(Says(problems, "'Anims/Bar'")) << problems[0];
}

TEST_F(ModelCheck, AHerosStagePartsMustBeInItsModels) {
    SceneObject& object = scene_.CreateObject("HeroBar");
    auto& renderer = scene_.CreateObject("Mesh", &object).AddComponent<SkinnedMeshRenderer>();
    auto& hero = object.AddComponent<Hero>();
    hero.bodyRenderer = &renderer;
    hero.startModel = model_.get();
    hero.startPart = "Bar";
    hero.evoModel = model_.get();
    hero.evoParts = {"Bar", "Bar", "Bar"};
    EXPECT_TRUE(ModelProblems(object).empty());
    // Breaks two rules at once: the list has two entries instead of three, and entry 1 names a
    // part the bar does not have. Each must be reported separately.
    hero.evoParts = {"Bar", "Form2"};
    const auto problems = ModelProblems(object);
    EXPECT_TRUE(Says(problems, "component Hero, field 'evoParts': names 2 parts")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Says(problems, "field 'evoParts[1]': model 'Models/Bar' has no part 'Form2'"));
    // The faulty evoParts are still in place, so this looks only for the added startPart message
    // and does not count problems.
    hero.startPart = "Critter";
    EXPECT_TRUE(Says(ModelProblems(object), "field 'startPart'"));
}

}  // namespace
}  // namespace evo
