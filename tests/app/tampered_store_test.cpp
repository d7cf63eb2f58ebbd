// A preference store edited by hand or damaged: each stored value at an extreme
// the game never writes. The main scene starts on it and plays, the counters
// the game adds to grow once more, and every value read stays in the range the
// game counts with: no sum overflows (UBSan stops the test on one) and no
// setting makes the runner unsteerable.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "engine/prefs/stored_range.h"
#include "kit/core/qz_manager.h"
#include "kit/data/qz_data_manager.h"
#include "progression/data_manager.h"
#include "runner/player.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The home screen, a start and some running and steering.
constexpr int kPlayFrames = 300;

struct TamperedValue {
    const char* name;
    const char* key;
    std::variant<int, float> stored;
};

void PrintTo(const TamperedValue& c, std::ostream* os) { *os << c.name; }

const TamperedValue kTampered[] = {
    {"LevelAtTheLargestInt", "LEVEL1", INT_MAX},
    {"LevelAtTheSmallestInt", "LEVEL1", INT_MIN},
    {"GemsAtTheLargestInt", "PLAYERGEMS1", INT_MAX},
    {"GemsAtTheSmallestInt", "PLAYERGEMS1", INT_MIN},
    {"BossCountAtTheLargestInt", "Boss1", INT_MAX},
    {"HeroIndexAtTheLargestInt", "HEROINDEX1", INT_MAX},
    {"HeroIndexAtTheSmallestInt", "HEROINDEX1", INT_MIN},
    {"LaunchCountAtTheLargestInt", "QZ_PLAYER_LAUNCH_COUNT", INT_MAX},
    {"GameCountAtTheLargestInt", "QZ_PLAYER_GAME_COUNT", INT_MAX},
    {"InterstitialsAtTheLargestInt", "INTERSTITIALS_NB1", INT_MAX},
    {"RewardedsAtTheLargestInt", "REWARDEDS_NB1", INT_MAX},
    {"LevelsPlayedAtTheLargestInt", "LEVEL_PLAYED1", INT_MAX},
    {"InfiniteSteering", "SENSIVITY1", kInfinity},
    {"HugeSteering", "SENSIVITY1", 1e30f},
    {"NaNSteering", "SENSIVITY1", kNaN},
    {"BackwardSteering", "SENSIVITY1", -5.0f},
    {"InfiniteCameraSpeed", "CAMROT1", kInfinity},
    {"NaNCameraSpeed", "CAMROT1", kNaN},
    {"NaNUnlockProgress", "CHARACTERUNLOCK1", kNaN},
    {"InfiniteUnlockProgress", "CHARACTERUNLOCK1", -kInfinity},
};

bool InRange(float value, float low, float high) { return std::isfinite(value) && value >= low && value <= high; }

class TamperedStore : public ::testing::TestWithParam<TamperedValue> {};

TEST_P(TamperedStore, TheGamePlaysAndEveryReadStaysInRange) {
    const TamperedValue& c = GetParam();
    MemoryStore store;
    std::visit([&](auto v) {
        if constexpr (std::is_same_v<decltype(v), int>) store.SetInt(c.key, v);
        else store.SetFloat(c.key, v);
    }, c.stored);
    MainSceneRig rig(&store);
    rig.PlayAndSteer(kPlayFrames);

    DataManager& data = *QZBehaviour::DATAMANAGER;
    QZDataManager& kit = *BaseManager::QZMANAGER->dataManager();
    data.NextLevel();
    data.AddBossKill();
    data.PrevLevel();
    data.SetHeroIndex(data.GetHeroIndex() + 1);
    QZBehaviour::PLAYER->AddGems(1000);
    kit.IncrementInterstitialsNb();
    kit.IncrementRewardedsNb();
    kit.IncrementLevelPlayed();

    EXPECT_GE(data.GetLevel(), DataManager::DEFAULT_LEVEL);
    EXPECT_LE(data.GetLevel(), kMaxStoredCount);
    EXPECT_LE(std::abs(static_cast<long long>(data.GetPlayerGems())), kMaxStoredCount);
    EXPECT_GE(data.GetBossesKilled(), 0);
    EXPECT_GE(data.GetHeroIndex(), 0);
    EXPECT_GE(BaseManager::QZMANAGER->GetPlayerLaunchCount(), 1);
    for (const int count : {kit.GetInterstitialsNb(), kit.GetRewardedsNb(), kit.GetLevelPlayed()}) {
        EXPECT_GE(count, 1);
        EXPECT_LE(count, kMaxStoredCount);
    }
    EXPECT_TRUE(InRange(data.GetSensivity(), 0, 1)) << data.GetSensivity();
    EXPECT_TRUE(InRange(data.GetCamRot(), 0, 20)) << data.GetCamRot();
    EXPECT_TRUE(InRange(data.GetCharacterUnlock(), 0, 2)) << data.GetCharacterUnlock();
    // What the runner steers with: the default when the stored one was unusable.
    EXPECT_TRUE(InRange(QZBehaviour::PLAYER->turn_Sensivity, 0.01f, 1)) << QZBehaviour::PLAYER->turn_Sensivity;
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

INSTANTIATE_TEST_SUITE_P(Table, TamperedStore, ::testing::ValuesIn(kTampered),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace evo::test
