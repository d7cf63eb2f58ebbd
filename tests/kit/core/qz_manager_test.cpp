/*
 * Exercises the kit's root manager across launches: the launch count, the retention event, game
 * start and end, the log switches and the rule that one root exists at a time. KitFixture supplies
 * the store, the clock and the scene. A test prepares the store, the clock or the config first,
 * then calls Launch, because the manager reads them while starting. Relaunch starts the kit again
 * over the same store, which is how values are shown to carry over. Results are read from the
 * store, the sent events and the manager itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "tests/kit/kit_fixture.h"

namespace evo::test {
namespace {

// Counts exact name matches, so tests can ask about one event without caring which others were
// sent around it.
int CountOf(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

class QZManagerTest : public KitFixture {};

TEST_F(QZManagerTest, FirstLaunchCountsOneAndStoresTheFirstDay) {
    LogCapture log;
    Launch();
    EXPECT_EQ(kit->GetPlayerLaunchCount(), 1);
    EXPECT_TRUE(kit->IsFirstTimeAppLaunched());
    EXPECT_EQ(store.GetString("QZ_PLAYER_FIRST_DAY", ""), "2024-03-10");
    EXPECT_EQ(log.Count("[Corelane] QZManager : Initialize !"), 1);
    EXPECT_EQ(QZManager::instance, kit);
    EXPECT_EQ(BaseManager::QZMANAGER, kit);
    EXPECT_EQ(kit->dataManager(), data);
    EXPECT_EQ(kit->adsManager(), ads);
    Relaunch();
    EXPECT_EQ(kit->GetPlayerLaunchCount(), 2);
    EXPECT_FALSE(kit->IsFirstTimeAppLaunched());
}

struct LaunchCase {
    int launch;
    int launchEvents;
};

class LaunchCountEvent : public QZManagerTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchCountEvent, OnlyTheTwentiethLaunchSendsIt) {
    // Launching adds one to the stored count, so one less is stored: 19 in the store makes this
    // the 20th launch.
    store.SetInt("QZ_PLAYER_LAUNCH_COUNT", GetParam().launch - 1);
    Launch();
    Tick();
    EXPECT_EQ(kit->GetPlayerLaunchCount(), GetParam().launch);
    EXPECT_EQ(CountOf(SentEvents(), "20_game_launch"), GetParam().launchEvents);
}

// The launches on both sides of 20 show that the event depends on reaching exactly that number,
// not on having passed it.
INSTANTIATE_TEST_SUITE_P(QZManager, LaunchCountEvent,
                         ::testing::Values(LaunchCase{19, 0}, LaunchCase{20, 1}, LaunchCase{21, 0}),
                         [](const auto& c) { return "Launch" + std::to_string(c.param.launch); });

TEST_F(QZManagerTest, TheDayOneRetentionEventIsSentOnceOnTheDayAfterTheFirstDayOnly) {
    Launch();
    now += 3600;
    Relaunch();
    EXPECT_EQ(CountOf(SentEvents(), "retention_d1"), 0) << "same day";
    // Only twelve hours after the first launch at noon, yet already another date. The event
    // therefore follows the calendar day and not 24 elapsed hours.
    now = kFirstDayNoon + kDaySeconds - 12 * 3600;  // the next day's first second
    Relaunch();
    EXPECT_EQ(CountOf(SentEvents(), "retention_d1"), 1);
    // The stored 1 outlives the process and is what a later launch can consult; IsTodayEventSent
    // reports the same fact.
    EXPECT_EQ(store.GetInt("QZ_PLAYER_RETENTION_D1", 0), 1);
    EXPECT_TRUE(kit->IsTodayEventSent(1));
    now += 3600;
    Relaunch();
    EXPECT_EQ(CountOf(SentEvents(), "retention_d1"), 1) << "a second launch that day";
}

TEST_F(QZManagerTest, ALaunchTwoDaysAfterTheFirstSendsNoRetentionEvent) {
    Launch();
    // The first return is on day two and the next on day three. Day one was skipped, and the event
    // is not made up for later.
    now += 2 * kDaySeconds;
    Relaunch();
    now += kDaySeconds;
    Relaunch();
    EXPECT_EQ(CountOf(SentEvents(), "retention_d1"), 0);
    EXPECT_FALSE(kit->IsTodayEventSent(1));
}

struct LegacyDayCase {
    const char* name;
    const char* stored;
};

class LegacyFirstDay : public QZManagerTest, public ::testing::WithParamInterface<LegacyDayCase> {};

// The launch falls on 11 March, so the event is sent only if the stored text is read as 10 March.
// The rewritten value must stay the original first day and not become the day of this launch.
TEST_P(LegacyFirstDay, ALocaleDateStillCountsAndIsRewrittenInTheFixedForm) {
    store.SetString("QZ_PLAYER_FIRST_DAY", GetParam().stored);
    store.SetInt("QZ_PLAYER_LAUNCH_COUNT", 1);
    now += kDaySeconds;
    Launch();
    EXPECT_EQ(CountOf(SentEvents(), "retention_d1"), 1);
    EXPECT_EQ(store.GetString("QZ_PLAYER_FIRST_DAY", ""), "2024-03-10");
}

// With slashes the month comes first unless the text starts with the year; with dots the day comes
// first. Reading "3/10/2024" as 3 October would send no event.
INSTANTIATE_TEST_SUITE_P(QZManager, LegacyFirstDay,
                         ::testing::Values(LegacyDayCase{"MonthFirst", "3/10/2024"},
                                           LegacyDayCase{"DayFirstDots", "10.03.2024"},
                                           LegacyDayCase{"YearFirst", "2024/03/10"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(QZManagerTest, AnUnreadableFirstDayIsKeptAndSendsNothing) {
    // This text matches none of the readable forms. Replacing it with today's date would restart
    // the player's retention count, so it is left as it is.
    store.SetString("QZ_PLAYER_FIRST_DAY", "dimanche 10 mars");
    now += kDaySeconds;
    Launch();
    EXPECT_EQ(CountOf(SentEvents(), "retention_d1"), 0);
    EXPECT_EQ(store.GetString("QZ_PLAYER_FIRST_DAY", ""), "dimanche 10 mars");
}

TEST_F(QZManagerTest, AStartWithoutAnEndAndAnEndWithoutAStartChangeNothing) {
    Launch();
    Tick();
    // No game is running, so the result is dropped: not even the level counter's key is created.
    kit->OnGameFinished(true, 3);
    EXPECT_FALSE(store.HasKey("LEVEL_PLAYED1")) << "an end without a start";
    EXPECT_TRUE(analytics->GetSession().games.empty());

    kit->OnGameStarted(4);
    // The game started with 4 is still open, so this call adds neither a stored game nor a session
    // entry.
    kit->OnGameStarted(5);
    EXPECT_TRUE(kit->HasGameStarted());
    EXPECT_EQ(store.GetInt("QZ_PLAYER_GAME_COUNT", 0), 1) << "a second start without an end";
    EXPECT_EQ(analytics->GetSession().games.size(), 1u);

    kit->OnGameFinished(true, 3);
    // The call before this one closed the game, so this one finds none open. The level counter
    // stays at 1 and its event is sent once.
    kit->OnGameFinished(false, 0);
    EXPECT_FALSE(kit->HasGameStarted());
    EXPECT_EQ(data->GetLevelPlayed(), 1);
    EXPECT_EQ(CountOf(SentEvents(), "1_level_played"), 1);
}

struct BuildCase {
    const char* name;
    bool developmentBuild;
    QZLogCategories logs;
    bool abDebugLog;
};

class BuildKind : public QZManagerTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuildKind, ReleaseBuildsClearTheLogSwitches) {
    platform.app.developmentBuild = GetParam().developmentBuild;
    // Both switches are turned on before the launch, since the manager changes this same config
    // object while starting.
    config.activeLogs = QZLogCategories::Requests;
    config.ABDebugLog = true;
    Launch();
    EXPECT_EQ(config.activeLogs, GetParam().logs);
    EXPECT_EQ(config.ABDebugLog, GetParam().abDebugLog);
}

INSTANTIATE_TEST_SUITE_P(QZManager, BuildKind,
                         ::testing::Values(BuildCase{"Release", false, QZLogCategories::None, false},
                                           BuildCase{"Development", true, QZLogCategories::Requests, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(QZManagerTest, ASecondKitRootDestroysItselfAndTheFirstSurvivesTheSceneLoad) {
    Launch();
    Tick();
    SceneObject& game = scene->CreateObject("Game");
    (void)game;
    scene->UnloadContent();
    SceneObject* second = nullptr;
    {
        // Inside the build scope qzConfig can be assigned before the component starts up. Without
        // a scope it starts at once, as the test with no configuration shows: its config is
        // already loaded when AddComponent returns.
        Scene::BuildScope build(*scene);
        second = &scene->CreateObject("Kit");
        second->AddComponent<QZManager>().qzConfig = &config;
    }
    // The handle is taken while the object still exists. After the tick the raw pointer would
    // dangle, whereas a handle can still be looked up and gives null.
    const ObjectHandle secondHandle = second->Handle();
    Tick();
    EXPECT_EQ(ObjectRegistry::Get().Resolve(secondHandle), nullptr) << "the later root is gone";
    EXPECT_EQ(scene->Find("Game"), nullptr) << "the scene's own objects were unloaded";
    EXPECT_EQ(QZManager::instance, kit);
    EXPECT_EQ(scene->Roots().size(), 1u);
    EXPECT_EQ(kit->GetPlayerLaunchCount(), 1) << "the discarded root counts no launch";
}

TEST_F(QZManagerTest, AKitRootWithoutAConfigurationLoadsTheContentAsset) {
    // A fresh scene replaces the fixture's, and Launch is not called, because the fixture would
    // hand the manager its own config.
    scene = std::make_unique<Scene>();
    QZManager& bare = scene->CreateObject("Kit").AddComponent<QZManager>();
    ASSERT_NE(bare.qzConfig, nullptr);
    EXPECT_EQ(bare.Config().Path(), "QZConfigData");
}

TEST_F(QZManagerTest, PauseAndQuitFlushTheStore) {
    class CountingStore : public MemoryStore {
    public:
        void Flush() override { ++flushes; }
        int flushes = 0;
    } counting;
    // Put in place before Launch so that the kit writes to the counting store from the start.
    ScopedPreferences usingCounting(counting);
    Launch();
    scene->SetPaused(true);
    // Exactly one also proves that launching did not flush.
    EXPECT_EQ(counting.flushes, 1);
    scene->SetPaused(false);
    EXPECT_EQ(counting.flushes, 1) << "a resume writes nothing";
    scene->Quit();
    // At least one more flush is required; quitting may cause several.
    EXPECT_GE(counting.flushes, 2);
}

}  // namespace
}  // namespace evo::test
