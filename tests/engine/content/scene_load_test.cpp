/*
 * Loads whole scene files and checks two things: the order in which component hooks run, and where
 * references point once loading is done. Hooks append their names to the shared Journal, which a
 * helper filters by suffix to give one sequence per step. References are then compared by address
 * across the file and into the template copies placed in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "tests/engine/content/test_components.h"

namespace evo::content_test {
namespace {

using ::testing::ElementsAre;

// Keeps the entries ending in the given suffix, in call order, and cuts the suffix off: for
// ".create", "gate.create" becomes "gate".
std::vector<std::string> JournalOf(std::string_view hook) {
    std::vector<std::string> calls;
    for (const std::string& call : Journal()) {
        if (call.ends_with(hook)) calls.push_back(call.substr(0, call.size() - hook.size()));
    }
    return calls;
}

TEST(SceneLoad, CreationStepsRunInExecutionOrderThenDocumentOrderBeforeAnyFirstFrame) {
    ContentScene content;
    content.resources.LoadScene("Scenes/Main");
    EXPECT_THAT(JournalOf(".create"), ElementsAre("early", "game", "world", "gate", "fx", "late"));
    EXPECT_THAT(JournalOf(".first"), ::testing::IsEmpty());
    content.scene.Tick(1 / 60.f);
    EXPECT_THAT(JournalOf(".first"), ::testing::SizeIs(6));
    // An object that is inactive in the file gets no creation step, even after a frame has run.
    EXPECT_FALSE(content.scene.Find("Game/Hidden")->GetComponent<Probe>()->IsCreated());
}

// The component whose type is exactly Probe (GetComponent<Probe> also finds LateProbe).
Probe* PlainProbe(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        // Compares the object's actual type name, so a derived LateProbe is passed over and the
        // cast below is to the exact type.
        if (c->TypeName() == Probe::kTypeName) return static_cast<Probe*>(c.get());
    }
    return nullptr;
}

TEST(SceneLoad, ReferencesResolveAcrossTheFileAndIntoTemplateCopies) {
    ContentScene content;
    content.resources.LoadScene("Scenes/Main");
    Scene& scene = content.scene;
    Probe* game = PlainProbe(*scene.Find("Game"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->target, scene.Find("World/Start")) << "a reference forward in the file";
    // "component": "Probe" picks the Probe, not the LateProbe before it.
    EXPECT_EQ(scene.Find("World")->GetComponent<Probe>()->buddy, game);
    SceneObject& gate = *scene.Find("World/Gate1");
    // The target is the Label within this copy of the gate, not the one in the template.
    EXPECT_EQ(gate.GetComponent<Probe>()->target, gate.Find("Label"));
    EXPECT_EQ(gate.Tag(), "Portal");
}

TEST(SceneLoad, MissingSceneIsAnError) {
    ContentScene content;
    EXPECT_THROW(content.resources.LoadScene("Scenes/Absent"), ContentError);
    EXPECT_THROW(content.resources.LoadScene("Maps/Map0"), ContentError) << "a template is no scene";
}

}  // namespace
}  // namespace evo::content_test
