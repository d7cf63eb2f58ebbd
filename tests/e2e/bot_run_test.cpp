// The autoplay bot on the real main scene: the good bot wins level after level,
// meeting the bosses in their order and unlocking the heroes in theirs; the poor
// bot loses at a boss and goes back through the retry button; and the progress
// a run stores is there for the next process on the same data directory.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot/autoplay_bot.h"
#include "app/bot/bot_finger.h"
#include "core/full_game_controller.h"
#include "core/qz_behaviour.h"
#include "core/unlockable_heros.h"
#include "engine/core/random.h"
#include "engine/prefs/sqlite_store.h"
#include "engine/ui/rect_transform.h"
#include "fight/enemy.h"
#include "progression/data_manager.h"
#include "runner/player.h"
#include "tests/e2e/bot_run.h"
#include "tests/e2e/run_evorun.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

constexpr std::uint64_t kSeed = 20240605;
class GoodBot : public ::testing::Test {
protected:
    void SetUp() override { GameRandom().Seed(kSeed); }
};

// Enough levels to meet every boss once and, at one unlock per five won levels,
// to unlock every hero of the unlock order.
TEST_F(GoodBot, WinsEveryLevelMeetsTheBossesInOrderAndUnlocksTheHeroesInOrder) {
    std::vector<std::string> bossOrder;
    std::vector<HeroType> unlockOrder;
    int levels = 0;
    {
        // Counts come from the scene, so the test follows the content as it grows.
        MainSceneRig probe;
        const FullGameController& flow = *probe.TheGame().fullGameController;
        for (const Ref<Enemy>& boss : flow.bosses) bossOrder.push_back(boss->nameIndex);
        for (const Ref<UnlockableHeros>& hero : flow.unlockableHeros) unlockOrder.push_back(hero->heroType);
        levels = std::max<int>(static_cast<int>(bossOrder.size()), static_cast<int>(unlockOrder.size()) * 5);
    }
    ASSERT_FALSE(bossOrder.empty());
    GameRandom().Seed(kSeed);
    BotRun run(BotSkill::Good, levels);
    const std::vector<HeroType> before = run.Flow().availableHeros;
    std::vector<HeroType> unlocked;
    bool finished = run.rig.TickUntil(
        [&] {
            const std::vector<HeroType>& now = run.Flow().availableHeros;
            for (std::size_t i = before.size() + unlocked.size(); i < now.size(); ++i) unlocked.push_back(now[i]);
            return run.bot->Done();
        },
        kFramesPerLevel * levels);
    ASSERT_TRUE(finished) << "the bot finished " << run.bot->LevelsFinished() << " of " << levels << " levels\n"
                          << run.lines.str() << run.rig.log.Text();
    EXPECT_FALSE(run.bot->Stuck()) << run.lines.str();
    EXPECT_EQ(run.rig.scene->UncaughtErrorCount(), 0) << run.rig.log.Text();

    const std::vector<LevelRecord>& records = run.bot->Records();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(levels)) << "a level was lost:\n" << run.lines.str();
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(LevelLine(records[i]));
        EXPECT_TRUE(records[i].won);
        EXPECT_EQ(records[i].level, static_cast<int>(i) + 1);
        EXPECT_TRUE(records[i].reachedArena);
        EXPECT_GE(records[i].arenaLevel, records[i].bossLevel);
        if (i < bossOrder.size()) {
            EXPECT_EQ(records[i].bossName, bossOrder[i]);
        }
        // The beaten boss is knocked through a wall of the arena, which pays out gems.
        if (i > 0) {
            EXPECT_GT(records[i].gems, records[i - 1].gems);
        }
    }
    EXPECT_EQ(unlocked, unlockOrder) << run.lines.str();
    EXPECT_EQ(QZBehaviour::DATAMANAGER->GetLevel(), levels + 1);
}

// The poor bot misreads the gates, comes to the boss too weak and loses; the
// defeat menu's retry brings it back to the same level.
TEST(PoorBot, LosesAtABossAndRetriesTheSameLevel) {
    GameRandom().Seed(kSeed);
    BotRun run(BotSkill::Poor, 1);
    ASSERT_TRUE(run.Play(AutoplayBot::kRetries + 1)) << run.lines.str() << run.rig.log.Text();
    const std::vector<LevelRecord>& records = run.bot->Records();
    ASSERT_GE(records.size(), 2u) << run.lines.str();
    EXPECT_FALSE(records[0].won);
    EXPECT_TRUE(records[0].reachedArena) << "the run ended on the track";
    EXPECT_LT(records[0].arenaLevel, records[0].bossLevel);
    // The retry plays the same level again, on a fresh map copy.
    EXPECT_EQ(records[1].level, records[0].level);
    EXPECT_EQ(run.rig.MapCopies(), 1);
    EXPECT_EQ(run.rig.scene->UncaughtErrorCount(), 0) << run.rig.log.Text();
}

// The level number and the gems of the report lines of `output`.
std::vector<std::pair<int, int>> LevelsAndGems(const std::string& output) {
    std::vector<std::pair<int, int>> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        int level = 0, gems = 0;
        const auto at = line.find("  gems ");
        if (std::sscanf(line.c_str(), "level %d ", &level) == 1 && at != std::string::npos &&
            std::sscanf(line.c_str() + at, "  gems %d", &gems) == 1) {
            found.emplace_back(level, gems);
        }
    }
    return found;
}

// A home screen whose Play press reaches nothing (a banner backdrop grown over
// the whole screen) gets the bot stuck instead of waiting for ever.
TEST(BotStuck, AHomeScreenWhosePlayPressChangesNothingEndsTheRunAsStuck) {
    BotRun run(BotSkill::Good, 2);
    run.rig.Tick(2);
    run.rig.Get<RectTransform>("Kit/Ads/Banner/Strip").SetAnchorMax({1, 1});
    ASSERT_TRUE(run.Play(5)) << "the bot waited for ever; " << run.lines.str();
    EXPECT_TRUE(run.bot->Stuck()) << run.lines.str();
    EXPECT_EQ(run.bot->LevelsFinished(), 0);
    EXPECT_NE(run.lines.str().find("stuck after"), std::string::npos) << run.lines.str();
}

// Five won levels unlock the first hero of the unlock order; a second process
// on the same data directory goes on from level six with the gems and the hero.
TEST(BotRestart, TheProgressSurvivesANewProcessOnTheSameDataDirectory) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("evorun-bot-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    const std::string common = "--headless --autoplay --seed 3 --data-dir " + dataDir.string();

    std::string first, second;
    ASSERT_EQ(RunEvorun(common + " --levels 5", first), 0) << first;
    ASSERT_EQ(RunEvorun(common + " --levels 1", second), 0) << second;
    const auto before = LevelsAndGems(first);
    const auto after = LevelsAndGems(second);
    ASSERT_EQ(before.size(), 5u) << first;
    ASSERT_FALSE(after.empty()) << second;
    EXPECT_EQ(after.front().first, 6) << second;
    EXPECT_GE(after.front().second, before.back().second) << "gems were lost:\n" << first << second;

    // What the two processes stored, as the game reads it at its next start.
    HeroType firstUnlock = HeroType::HeroGhost;
    {
        MainSceneRig probe;
        firstUnlock = probe.TheGame().fullGameController->unlockableHeros.at(0)->heroType;
    }
    SqliteStore store(dataDir.string());
    MainSceneRig restarted(&store);
    restarted.Tick(2);
    EXPECT_EQ(QZBehaviour::DATAMANAGER->GetLevel(), 7);
    EXPECT_EQ(QZBehaviour::PLAYER->gems, after.back().second);
    const std::vector<HeroType>& available = restarted.TheGame().fullGameController->availableHeros;
    EXPECT_NE(std::find(available.begin(), available.end(), firstUnlock), available.end())
        << EnumName(firstUnlock) << " was unlocked and then forgotten";
    std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace evo::test
