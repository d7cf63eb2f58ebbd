#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"
#include "tests/core/game_fixture.h"
#include "tests/core/case_name.h"

namespace evo::test {
namespace {

using ::testing::ElementsAreArray;

// The event text includes the state read inside the listener, so this also requires state() to
// have changed before listeners run.
const std::vector<std::string> kHomeEntry = Calls({
    {"event Home, state Home"},
    kHideAll,
    {"MenuHome.Display", "BMReward.Display", "ClearPlayerVfx", "GetMap", "Instantiate Map3", "ResetCam",
     "ResetCharacter"},
});

class GameState : public GameFixture {};

TEST_F(GameState, FirstFrameEntersHomeWithEventBeforeMenusAndRebuild) {
    // Building the scene must not enter a state by itself; Home is entered on the first tick.
    EXPECT_EQ(game->state(), States::None);
    EXPECT_TRUE(CallLog().empty()) << "nothing happens before the first frame";
    Tick();
    EXPECT_EQ(game->state(), States::Home);
    EXPECT_THAT(TakeLog(), ElementsAreArray(kHomeEntry));
    EXPECT_EQ(QZBehaviour::GAME, game);
}

TEST_F(GameState, SettingTheCurrentStateAgainDoesNothing) {
    Tick();
    const Ref<Map> firstMap = game->map;
    // Drops the calls of the first Home entry, which would otherwise make the emptiness check
    // fail.
    TakeLog();
    game->SetState(States::Home);
    Tick();
    EXPECT_TRUE(TakeLog().empty()) << "a second Home request must not rebuild the level";
    EXPECT_EQ(game->map, firstMap);
    // Two dead references would compare equal, so the equality above proves nothing unless the map
    // is also live.
    EXPECT_NE(game->map, nullptr);
}

// lastEntry holds the calls of the final state in path alone; the steps leading there are not
// compared.
struct EntryCase {
    const char* name;
    std::vector<States> path;  // states set in turn after the first Home
    std::vector<std::string> lastEntry;
};

class GameEntry : public GameFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(GameEntry, EventThenKitThenMenus) {
    // Stored before the first tick; the 7 must come back in the kit's OnGameStarted(7).
    store.SetInt("LEVEL1", 7);
    Tick();
    for (States s : GetParam().path) {
        // Emptied before each step, so after the loop only the last step's calls remain.
        TakeLog();
        game->SetState(s);
    }
    EXPECT_THAT(TakeLog(), ElementsAreArray(GetParam().lastEntry));
}

INSTANTIATE_TEST_SUITE_P(
    States, GameEntry,
    ::testing::Values(
        EntryCase{"Playing", {States::Playing},
                  Calls({{"event Playing, state Playing", "OnGameStarted(7)"}, kHideAll, {"MenuGame.Display"}})},
        EntryCase{"Lose", {States::Playing, States::Lose},
                  Calls({{"event Lose, state Lose", "OnGameFinished(false,0)"}, kHideAll, {"MenuLose.Display"}})},
        EntryCase{"Win", {States::Playing, States::Win},
                  Calls({{"event Win, state Win", "OnGameFinished(true,0)"}, kHideAll, {"MenuWin.Display"}})},
        EntryCase{"HomeAfterPlaying", {States::Playing, States::Home}, kHomeEntry}),
    test::CaseName{});

TEST_F(GameState, WinClearsTheLastMapAndAdvancesTheStoredLevel) {
    store.SetInt("LEVEL1", 7);
    Tick();
    // Gives mapLast a live value first, so that finding it null afterwards shows the win cleared
    // it.
    resources->mapLast = mapTemplate;
    game->SetState(States::Playing);
    // Uses SetState and not Win(), so the clearing and the move from level 7 to 8 belong to
    // entering the state, whichever way it is requested.
    game->SetState(States::Win);
    EXPECT_EQ(resources->mapLast, nullptr);
    EXPECT_EQ(store.GetInt("LEVEL1", 0), 8);
}

enum class Request { Win, Lose };

// levelAfter counts wins made by the path as well as by the request. LoseFromWin reaches level 2
// on its way to Win, and the ignored Lose leaves it there.
struct GuardCase {
    const char* name;
    std::vector<States> path;  // how to reach the starting state after the first Home
    Request request;
    States expected;
    int levelAfter;  // the stored level starts at 1
};

class GameGuards : public GameFixture, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GameGuards, WinAndLoseOnlyActFromTheirStates) {
    const GuardCase& c = GetParam();
    Tick();
    for (States s : c.path) game->SetState(s);
    const int levelBefore = data->GetLevel();
    const States before = game->state();
    TakeLog();
    if (c.request == Request::Win) {
        game->Win();
    } else {
        game->Lose();
    }
    EXPECT_EQ(game->state(), c.expected);
    EXPECT_EQ(data->GetLevel(), c.levelAfter);
    // When the state should not change, the request must also leave no trace. WinFromWin relies on
    // this: a second win would raise the level from 2 to 3.
    if (c.expected == before) {
        EXPECT_TRUE(TakeLog().empty()) << "an ignored request raises nothing";
        EXPECT_EQ(data->GetLevel(), levelBefore);
    }
}

// Together the rows say that Lose acts from Playing alone, while Win acts from Playing and also
// from Lose, where it advances the level as usual.
INSTANTIATE_TEST_SUITE_P(
    Requests, GameGuards,
    ::testing::Values(GuardCase{"LoseFromHome", {}, Request::Lose, States::Home, 1},
                      GuardCase{"LoseFromPlaying", {States::Playing}, Request::Lose, States::Lose, 1},
                      GuardCase{"LoseFromLose", {States::Playing, States::Lose}, Request::Lose, States::Lose, 1},
                      GuardCase{"LoseFromWin", {States::Playing, States::Win}, Request::Lose, States::Win, 2},
                      GuardCase{"WinFromHome", {}, Request::Win, States::Home, 1},
                      GuardCase{"WinFromWin", {States::Playing, States::Win}, Request::Win, States::Win, 2},
                      GuardCase{"WinFromPlaying", {States::Playing}, Request::Win, States::Win, 2},
                      GuardCase{"WinFromLoseTheSkipPath", {States::Playing, States::Lose}, Request::Win, States::Win, 2}),
    test::CaseName{});

TEST_F(GameState, WinAndLoseActOnTheRegisteredGame) {
    Tick();
    game->SetState(States::Playing);
    SceneObject& other = scene.CreateObject("Unregistered");
    Game& unregistered = other.AddComponent<Game>();
    QZBehaviour::GAME = game;  // the new one registered itself; point the slot back
    // Called on one object but expected to move the other: Lose works on whatever
    // QZBehaviour::GAME points to. The unregistered Game has had no frame, so it is still in None.
    unregistered.Lose();
    EXPECT_EQ(game->state(), States::Lose);
    EXPECT_EQ(unregistered.state(), States::None);
}

TEST_F(GameState, EndOfLevelStepPassesThroughWinToHome) {
    Tick();
    game->SetState(States::Playing);
    TakeLog();
    game->Win();
    // Both changes happen without a tick between them, so the Win entry must be complete by the
    // time Home is requested.
    game->SetState(States::Home);
    const auto log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "event Win, state Win");
    // A single Home event shows that entering Win does not move on to Home by itself.
    EXPECT_EQ(std::count(log.begin(), log.end(), "event Home, state Home"), 1);
    // The reset of the runner is the last call of a Home entry, so finding it at the end shows
    // that the rebuild ran to completion after the win.
    EXPECT_EQ(log.back(), "ResetCharacter");
    EXPECT_EQ(game->state(), States::Home);
    EXPECT_EQ(data->GetLevel(), 2);
}

}  // namespace
}  // namespace evo::test
