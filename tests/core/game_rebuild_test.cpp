/*
 * Checks how Game replaces its trash container and its map copy when it enters Home or is reset,
 * and which error it raises when a needed piece is missing. The tests tick once so that Game
 * enters Home and builds its first level, then act, and where old objects must be gone they tick
 * again, because destruction waits for the end of the frame. A Ref taken beforehand compares equal
 * to nullptr once its object is destroyed, which is how the tests see what went away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/game.h"
#include "core/qz_scene_object_extensions.h"
#include "tests/core/game_fixture.h"
#include "tests/core/case_name.h"

namespace evo::test {
namespace {

// The function runs between two ticks, so all its state changes fall within a single frame.
struct RebuildCase {
    const char* name;
    std::function<void(Game&)> afterFirstFrame;
};

// The TEST_F cases share this fixture but must not call GetParam, which has a value only inside
// TEST_P instances.
class GameRebuild : public GameFixture, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(GameRebuild, LeavesOneTrashAndOneMapCopyOnceTheFrameEnds) {
    Tick();
    Ref<Transform> firstTrash = game->trash;
    // A child placed in the first container shows whether its contents are destroyed along with
    // it.
    SceneObject& litter = QzSceneObjectExtensions::AddChildObject(game->trash->Owner(), "Spark");
    Ref<SceneObject> litterRef = &litter;
    Ref<Map> firstMap = game->map;

    GetParam().afterFirstFrame(*game);
    Tick();

    EXPECT_EQ(ChildrenNamed("Trash"), 1);
    EXPECT_EQ(MapCopies(), 1u);
    // Both pointers are dereferenced below, so a null one has to end the test here.
    ASSERT_NE(game->trash, nullptr);
    ASSERT_NE(game->map, nullptr);
    EXPECT_EQ(game->trash->Owner().Parent(), &game->Owner());
    EXPECT_EQ(game->map->Owner().Parent(), &game->Owner());
    // FirstFrameOnly keeps its first container, so this block applies to the paths that rebuild.
    if (game->trash != firstTrash) {
        EXPECT_EQ(litterRef, nullptr) << "the old container goes with everything in it";
        EXPECT_EQ(firstMap, nullptr);
    }
}

// CaseName turns each row's name into part of the test name, so names must be unique within the
// table and hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Paths, GameRebuild,
    ::testing::Values(RebuildCase{"FirstFrameOnly", [](Game&) {}},
                      RebuildCase{"BackFromPlaying",
                                  [](Game& g) {
                                      // Home has to be left first, because setting the current
                                      // state again does nothing and would rebuild nothing.
                                      g.SetState(States::Playing);
                                      g.SetState(States::Home);
                                  }},
                      RebuildCase{"RetryAfterLose",
                                  [](Game& g) {
                                      g.SetState(States::Playing);
                                      g.Lose();
                                      g.SetState(States::Home);
                                  }},
                      RebuildCase{"EndOfLevelStep",
                                  [](Game& g) {
                                      g.SetState(States::Playing);
                                      g.Win();
                                      g.SetState(States::Home);
                                  }},
                      RebuildCase{"TwoRebuildsInOneFrame",
                                  [](Game& g) {
                                      // The second round discards the container and map that the
                                      // first round has just built, so objects created and dropped
                                      // within the same frame must disappear too.
                                      for (int i = 0; i < 2; ++i) {
                                          g.SetState(States::Playing);
                                          g.SetState(States::Home);
                                      }
                                  }},
                      RebuildCase{"DirectReset", [](Game& g) { g.Reset(); }}),
    test::CaseName{});

TEST_F(GameRebuild, OldMapAndTrashStayUntilTheFrameEnds) {
    Tick();
    Ref<Transform> oldTrash = game->trash;
    Ref<Map> oldMap = game->map;
    game->Reset();
    EXPECT_NE(oldTrash, nullptr) << "destruction is deferred to the end of the frame";
    EXPECT_NE(oldMap, nullptr);
    // The old container is still attached while the new one already exists, hence two until the
    // next tick. Code that searches by name in between can find the outdated one.
    EXPECT_EQ(ChildrenNamed("Trash"), 2);
    Tick();
    EXPECT_EQ(oldTrash, nullptr);
    EXPECT_EQ(oldMap, nullptr);
}

TEST_F(GameRebuild, SoftClearTrashKeepsTheContainer) {
    Tick();
    Ref<Transform> trash = game->trash;
    Ref<SceneObject> a = &QzSceneObjectExtensions::AddChildObject(trash->Owner(), "A");
    Ref<SceneObject> b = &QzSceneObjectExtensions::AddChildObject(trash->Owner(), "B");
    // Gives A a child of its own, so the clear meets a nested object and not just direct children.
    QzSceneObjectExtensions::AddChildObject(*a, "Nested");
    game->SoftClearTrash();
    Tick();
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    ASSERT_NE(trash, nullptr);
    // Unlike Reset, the soft clear must leave game->trash pointing at the same container, merely
    // emptied.
    EXPECT_EQ(game->trash, trash);
    EXPECT_EQ(trash->Owner().ChildCount(), 0u);
}

// The change receives the whole fixture instead of the Game, since some rows break the controller
// or the player.
struct BrokenCase {
    const char* name;
    std::function<void(GameFixture&)> breakIt;
    const char* message;  // a fragment the error must contain
};

class GameBrokenContent : public GameFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(GameBrokenContent, HomeEntryFailsNamingWhatIsMissing) {
    Tick();
    // The piece is broken after a good first Home and a move to Playing, so the failure can come
    // only from the second Home entry. Without leaving Home first, the request would be ignored
    // and nothing would throw.
    game->SetState(States::Playing);
    GetParam().breakIt(*this);
    try {
        game->SetState(States::Home);
        FAIL() << "expected an error";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Missing, GameBrokenContent,
    ::testing::Values(
        BrokenCase{"Controller", [](GameFixture& f) { f.game->fullGameController = nullptr; },
                   "fullGameController holds no live"},
        BrokenCase{"MapTemplate", [](GameFixture& f) { f.controller->mapTemplate = nullptr; },
                   "GetMap holds no live Map"},
        BrokenCase{"Runner", [](GameFixture& f) { f.player->character = nullptr; },
                   "PLAYER.character holds no live Character"},
        BrokenCase{"BonusMenu", [](GameFixture& f) { f.game->menuHome->bonusMenu = nullptr; },
                   "menuHome.bonusMenu holds no live BMReward"},
        BrokenCase{"Instantiator", [](GameFixture&) { SetMapInstantiator({}); }, "no map instantiator"},
        BrokenCase{"MapScriptOnCopy",
                   [](GameFixture&) {
                       // This copy gets the right parent but no Map component, so instantiation
                       // succeeds and the lookup on the copy is what fails. The instantiator is
                       // global; SetUp installs the normal one again for the next test.
                       SetMapInstantiator([](SceneObject& copied, SceneObject& parent) -> SceneObject& {
                           return parent.GetScene().CreateObject(copied.Name(), &parent);
                       });
                   },
                   "'Map3' carries no Map script"}),
    test::CaseName{});

TEST_F(GameRebuild, AMissingMenuStopsTheEntryWithItsName) {
    Tick();
    game->SetState(States::Playing);
    // Cleared only after Playing is reached, because entering Playing also hides the win menu and
    // would hit the missing reference too early.
    game->menuWin = nullptr;
    try {
        game->Win();
        FAIL() << "expected an error";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("menuWin holds no live MenuWin"));
    }
}

}  // namespace
}  // namespace evo::test
