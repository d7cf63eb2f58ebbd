// The boss: its label, its strike, the knock-back show and the stored defeat.

#include <gtest/gtest.h>

#include "progression/data_manager.h"
#include "tests/core/case_name.h"
#include "tests/fight/fight_rig.h"

namespace evo::test {
namespace {

// The rig in the arena, the boss's first frame run, no bar launched.
struct Standing {
    explicit Standing(int bossLevel = kBossLevel) : fight(HeroType::HeroHulk) {
        fight.Enter(kBossLevel);
        fight.boss->enemyLevel = bossLevel;
    }
    FightRig fight;
};

TEST(Enemy, LabelShowsTheLevelWithItsSign) {
    for (int level : {7, -3}) {
        FightRig fight(HeroType::HeroHulk);
        fight.Enter(kBossLevel);
        fight.boss->enemyLevel = level;
        fight.boss->OnFirstFrame();
        EXPECT_EQ(fight.boss->tEnemyLevel->GetText(), "LVL. " + std::to_string(level));
    }
}

struct Rate {
    const char* name;
    float fps;
};

class PushTimingTest : public ::testing::TestWithParam<Rate> {};

// Each part of the show lasts its number of frames at the rate of the pushing frame.
TEST_P(PushTimingTest, ShowIsCountedInFrames) {
    const float dt = 1 / GetParam().fps;
    FightRig fight(HeroType::HeroHulk);
    fight.Enter(kBossLevel + 1);
    Scene& scene = fight.rig.h.scene;
    Enemy& boss = *fight.boss;
    Material& skin = *boss.mesh->Materials().at(0);
    const Vec3 rest = boss.toShake->LocalPosition();
    // Push reads the delta time of the frame it runs in: run one at this rate first.
    scene.Tick(dt);
    boss.Push();
    const auto framesUntil = [&](auto done) {
        int frames = 0;
        while (!done() && frames < 100) {
            scene.Tick(dt);
            ++frames;
        }
        return frames;
    };
    EXPECT_EQ(skin.GetTexture("_EmissionMap"), nullptr);
    EXPECT_EQ(boss.animator->Speed(), 0);
    // Blink 5, knock-back 8, shake 15, freeze 20 frames, measured from the push.
    int elapsed = framesUntil([&] { return skin.GetTexture("_EmissionMap") != nullptr; });
    EXPECT_NEAR(elapsed, 5, 1);
    // The impulse waits for the next physics step; the hit effect shows the moment.
    const auto hitShown = [&] {
        for (const std::string& name : fight.TrashNames()) {
            if (name.find("PunchEffect") != std::string::npos) return true;
        }
        return false;
    };
    elapsed += framesUntil(hitShown);
    EXPECT_NEAR(elapsed, 8, 1);
    elapsed += framesUntil([&] { return boss.toShake->LocalPosition() == rest; });
    EXPECT_NEAR(elapsed, 15, 1);
    elapsed += framesUntil([&] { return boss.animator->Speed() == 1; });
    EXPECT_NEAR(elapsed, 20, 1);
    EXPECT_EQ(skin.GetTexture("_EmissionMap").Get(), &fight.glow);
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, PushTimingTest,
                         ::testing::Values(Rate{"Sixty", 60}, Rate{"Thirty", 30}),
                         CaseName());

TEST(Enemy, KnockBackIsAlongForwardAndUp) {
    Standing s;
    Enemy& boss = *s.fight.boss;
    boss.Push();
    s.fight.rig.h.Step(9);
    const Vec3 v = s.fight.bossBody->Velocity();
    EXPECT_GT(v.z, 0);
    EXPECT_GT(v.y, 0);
    EXPECT_NEAR(v.z / v.y, boss.force / 3, 1e-3f);
}

TEST(Enemy, SecondFreezeRestartsFromNormalSpeed) {
    Standing s;
    Enemy& boss = *s.fight.boss;
    boss.animator->SetSpeed(2);
    boss.PauseAnimation(1);
    s.fight.rig.h.StepSeconds(0.1f);
    boss.PauseAnimation(1);
    s.fight.rig.h.StepSeconds(0.95f);
    EXPECT_EQ(boss.animator->Speed(), 0);
    s.fight.rig.h.StepSeconds(0.1f);
    // The first freeze's remembered 2 is lost: the second remembered 1.
    EXPECT_EQ(boss.animator->Speed(), 1);
    s.fight.rig.h.StepSeconds(1);
    EXPECT_EQ(boss.animator->Speed(), 1);
}

TEST(Enemy, EveryDefeatCountsButTheFlagStaysOne) {
    Standing s;
    s.fight.boss->Push();
    s.fight.boss->Push();
    DataManager& data = *s.fight.rig.data;
    EXPECT_EQ(data.GetBossesKilled(), 2);
    EXPECT_EQ(data.GetInt("Boss", 0), 2);
    EXPECT_EQ(data.GetInt("BossTroll", 0), 1);
    EXPECT_EQ(s.fight.rig.h.store.GetInt("BossTroll1", 0), 1);
}

TEST(Enemy, StrikeKillsTheHeroThenLosesTheRun) {
    FightRig fight(HeroType::HeroHulk);
    fight.Enter(kBossLevel - 1);
    SceneHarness& h = fight.rig.h;
    h.StepSeconds(1.3f);  // the strike is at 1 s, the death at 1.45 s
    EXPECT_EQ(fight.rig.game->state(), States::Playing);
    h.StepSeconds(0.8f);
    EXPECT_EQ(fight.rig.game->state(), States::Lose);
    EXPECT_EQ(h.Errors(), 0);
}

}  // namespace
}  // namespace evo::test
