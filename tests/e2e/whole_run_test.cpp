// Whole runs on the real main scene, driven only as a player would: button
// clicks and finger drags through the gesture system, the frame clock stepped
// at a fixed delta. A won run goes from the start line through the gates and
// the fight to the next level; a lost one goes to the defeat menu, whose retry
// and skip buttons are tried in turn.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/qz_behaviour.h"
#include "engine/anim/animator.h"
#include "core/map.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/platform/log.h"
#include "engine/services/simulated_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "fight/power_bar.h"
#include "fight/punch_behaviour.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "menus/menu_lose.h"
#include "progression/data_manager.h"
#include "runner/character.h"
#include "runner/hero.h"
#include "runner/player.h"
#include "tests/support/main_scene_rig.h"
#include "track/portal.h"

namespace evo::test {
namespace {

constexpr float kFrame = MainSceneRig::kFrame;
constexpr std::uint64_t kSeed = 20240605;
// Start-up plus the first Home entry and the map copy's own set-up.
constexpr int kStartFrames = 10;
// Enough frames for a click to reach its handler and the state to settle.
constexpr int kSettleFrames = 5;
// Real seconds a simulated full-screen ad stays up.
constexpr float kAdSeconds = 0.5f;
// Bounds on the stretches of a run, in frames.
constexpr int kToArenaFrames = 3000;
constexpr int kMaxTaps = 200;
constexpr int kToPortalFrames = 1800;
constexpr int kToLoseFrames = 600;
constexpr int kSteerFrames = 300;
// The boss's hit and its fall, two seconds, with room to spare.
constexpr int kToKnockOutFrames = 180;

RigSettings WithoutCoolDown() {
    RigSettings settings;
    settings.overrides = {{"InterstitialInterval", "0"}};
    return settings;
}

class WholeRun : public ::testing::Test {
protected:
    WholeRun() {
        // Seeded before the first frame: the levels' draws come from it.
        GameRandom().Seed(kSeed);
        services.ads.Settings(AdFormat::Interstitial).showSeconds = kAdSeconds;
        services.ads.Settings(AdFormat::Rewarded).showSeconds = kAdSeconds;
        TheGame().onStateChanged.AddListener([this](States s) { entered.push_back(s); });
    }
    void SetUp() override { Tick(kStartFrames); }

    void Tick(int frames = 1) { rig.Tick(frames); }
    // Steps frames until `done` holds; false after `limit` frames.
    bool TickUntil(const std::function<bool()>& done, int limit) { return rig.TickUntil(done, limit); }
    SceneObject& Object(const std::string& path) const { return rig.Object(path); }
    Game& TheGame() const { return rig.TheGame(); }
    FullGameController& Flow() const { return *TheGame().fullGameController; }
    Map& TheMap() const { return *TheGame().map; }
    Character& Runner() const { return *Object("Runner").GetComponent<Character>(); }
    PowerBar& Bar() const { return *TheGame().menuGame->powerBar; }
    DataManager& Data() const { return *QZBehaviour::DATAMANAGER; }
    Vec3 RunnerAt() const { return rig.RunnerAt(); }
    std::string Where() const {
        const Vec3 p = RunnerAt();
        std::ostringstream out;
        out << "runner at (" << p.x << ", " << p.y << ", " << p.z << ") level " << Runner().characterLevel
            << ", state " << static_cast<int>(TheGame().state()) << "\n"
            << log.Text();
        return out.str();
    }

    // A press and a release at the centre of the visible button at `path`.
    void Click(const std::string& path) {
        const Button* button = Object(path).GetComponent<Button>();
        if (button == nullptr) throw std::runtime_error("'" + path + "' is not a button");
        ASSERT_TRUE(button->Owner().ActiveInHierarchy()) << path << " is not on screen";
        pointer->Tap(button->Owner().GetComponent<RectTransform>()->ScreenRect(input->ScreenSize()).Center());
        while (pointer->PendingFrames() > 0) Tick();
        Tick(kSettleFrames);
    }
    // Turns the runner toward the lane at `x`, runs until it gets there, and turns it straight again.
    void SteerTo(float x) {
        ASSERT_TRUE(rig.SteerTo(x, kSteerFrames)) << "the runner never reached the lane x = " << x << "; " << Where();
    }
    // A quick tap in the middle of the screen, away from every button.
    void TapScreen() {
        pointer->Tap(input->ScreenSize() * Vec2{0.5f, 0.6f});
        while (pointer->PendingFrames() > 0) Tick();
    }
    // Taps until the bar is full and the finishing move goes off.
    void TapUntilLaunch() {
        int taps = 0;
        while (Bar().canTap && taps < kMaxTaps) {
            TapScreen();
            ++taps;
        }
        ASSERT_FALSE(Bar().canTap) << "the bar was never full after " << taps << " taps; fill "
                                   << Bar().ifill->FillAmount() << "; " << Where();
    }
    // Plays the route that lifts the runner above the boss and wins the fight
    // with the hero's finishing move, up to the runner setting off again.
    void WinTheFight() {
        ASSERT_EQ(Data().GetLevel(), 1);
        Play();
        SteerTo(-2.5f);
        ASSERT_TRUE(TickUntil([&] { return RunnerAt().z > 52; }, kToArenaFrames)) << Where();
        SteerTo(2.5f);
        RunToArena();
        Enemy& boss = *TheMap().enemy;
        const std::string bossName = boss.nameIndex;
        ASSERT_GE(Runner().characterLevel, boss.enemyLevel)
            << "the gates did not lift the runner to the boss; " << Where();
        ASSERT_TRUE(Bar().canTap) << Where();
        ASSERT_NE(Runner().currentHero->punchBehaviour, nullptr) << "the hero body carries no finishing move";
        EXPECT_EQ(scene->UncaughtErrorCount(), 0) << log.Text();
        TapUntilLaunch();
        const Vec3 bossBefore = boss.GetTransform().Position();
        Tick(static_cast<int>(std::ceil(PowerBar::kHeroActionDelay / kFrame)) + 30);
        EXPECT_GT(boss.GetTransform().Position().z, bossBefore.z + 0.5f) << "the boss was not pushed; " << Where();
        EXPECT_EQ(Data().GetBossState(bossName), 1);
        EXPECT_EQ(Data().GetBossesKilled(), 1);
        // The flinch of the hit, then the boss topples and stays down.
        Animator& bossBody = *boss.animator;
        EXPECT_TRUE(TickUntil([&] { return bossBody.IsInState("KnockedOut"); }, kToKnockOutFrames))
            << "the pushed boss was never knocked out; it is in " << bossBody.CurrentStateName() << "; " << Where();
        Tick(kToKnockOutFrames);
        EXPECT_EQ(bossBody.CurrentStateName(), "KnockedOut") << "the knocked-out boss got up";
        // The platform rises and the runner sets off again.
        ASSERT_TRUE(TickUntil([&] { return Runner().isMoving && Runner().canRotate; }, kToPortalFrames))
            << "the runner never set off after the fight; " << Where();
    }
    int MapCopies() const { return rig.MapCopies(); }

    // Play from Home: no interstitial stands between the first request and the run.
    void Play() {
        ASSERT_EQ(TheGame().state(), States::Home);
        Click("Canvas/MenuHome/Play");
        EXPECT_FALSE(services.ads.PlaceholderOnScreen()) << "an interstitial was shown on the first request";
        ASSERT_EQ(TheGame().state(), States::Playing) << log.Text();
    }
    // Runs on until the arena's trigger has decided the fight.
    void RunToArena() {
        ASSERT_TRUE(TickUntil([&] { return TheMap().fightBox->isTriggered(); }, kToArenaFrames))
            << "the runner never reached the arena in " << kToArenaFrames << " frames; " << Where();
    }

    // The shipped settings, but no interstitial cool-down: a run is shorter
    // than it, and the retry must meet an ad.
    MainSceneRig rig{nullptr, {}, WithoutCoolDown()};
    LogCapture& log = rig.log;
    SimulatedServices& services = rig.services;
    std::unique_ptr<Scene>& scene = rig.scene;
    InputSystem* input = rig.input;
    ScriptedPointerSource* pointer = rig.pointer;
    // The states entered, in order.
    std::vector<States> entered;
};

// The left lane takes the pickups, the +10 gate and the x2 gate; the right one
// clears the spike block, the walls and the water on the way to the arena. The
// player then steers into the left end portal.
TEST_F(WholeRun, AWonFightLeadsThroughAnEndPortalToTheNextLevel) {
    WinTheFight();
    ASSERT_FALSE(HasFatalFailure());
    // Read now: the map and its portals go once the next level is built.
    const Portal& left = *TheMap().portal_1;
    const HeroType chosen = left.heroType;
    SteerTo(left.GetTransform().Position().x);
    ASSERT_TRUE(TickUntil([&] { return TheGame().state() == States::Home; }, kToPortalFrames))
        << "the run never came home through an end portal in " << kToPortalFrames << " frames; " << Where();
    EXPECT_EQ(entered, (std::vector<States>{States::Home, States::Playing, States::Win, States::Home}));
    EXPECT_EQ(Data().GetLevel(), 2);
    EXPECT_EQ(MapCopies(), 1);
    EXPECT_EQ(Flow().heroType, chosen);
    // The new map copy sets the runner up on its own first frame.
    Tick(2);
    EXPECT_EQ(Runner().toEvolveTo, Runner().allHeros[static_cast<std::size_t>(Flow().heroType)]);
    EXPECT_EQ(scene->UncaughtErrorCount(), 0) << log.Text();
}

// The same won run for the level's hero kind chosen before the first frame:
// every body's finishing move launches, the boss is pushed and the run goes on.
class WonRunAs : public WholeRun, public ::testing::WithParamInterface<HeroType> {
protected:
    void SetUp() override {
        Flow().heroType = GetParam();
        WholeRun::SetUp();
    }
};

TEST_P(WonRunAs, TheHerosFinishingMoveWinsTheFight) {
    WinTheFight();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Runner().currentHero->heroType, GetParam());
    EXPECT_EQ(scene->UncaughtErrorCount(), 0) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(EveryFightingKind, WonRunAs,
                         ::testing::Values(HeroType::HeroFlash, HeroType::HeroHulk, HeroType::HeroIronMan,
                                           HeroType::HeroHarley, HeroType::HeroIceGirl, HeroType::HeroSharkMan,
                                           HeroType::HeroSilverSurfer),
                         [](const ::testing::TestParamInfo<HeroType>& kind) {
                             return std::string(EnumName(kind.param));
                         });

// On the right lane the runner takes the -5 gate, the saw and the /2 gate, and
// meets the boss far below its level: the boss strikes and the defeat menu comes up.
class LostRun : public WholeRun {
protected:
    void LoseTheFight() {
        Play();
        SteerTo(2.5f);
        RunToArena();
        ASSERT_LT(Runner().characterLevel, TheMap().enemy->enemyLevel) << Where();
        EXPECT_FALSE(Bar().canTap) << "a hero below the boss was given the power bar";
        ASSERT_TRUE(TickUntil([&] { return TheGame().state() == States::Lose; }, kToLoseFrames))
            << "the boss never won the fight in " << kToLoseFrames << " frames; " << Where();
        EXPECT_TRUE(TheGame().menuLose->Owner().ActiveInHierarchy());
        EXPECT_EQ(Data().GetBossesKilled(), 0);
        EXPECT_EQ(scene->UncaughtErrorCount(), 0) << log.Text();
    }
    // Lets the full-screen ad of `format` that the last press asked for run to its end.
    void WatchAd(AdFormat format) {
        ASSERT_TRUE(TickUntil([&] { return services.ads.DisplayCount(format) == 1; }, kSettleFrames * 4))
            << "the ad was never shown; " << Where();
        ASSERT_TRUE(TickUntil([&] { return !services.ads.PlaceholderOnScreen(); },
                              static_cast<int>(kAdSeconds / kFrame) + 60))
            << "the ad never left the screen";
    }
};

TEST_F(LostRun, RetryGoesHomeOnTheSameLevel) {
    LoseTheFight();
    ASSERT_FALSE(HasFatalFailure());
    Click("Canvas/MenuLose/Retry");
    WatchAd(AdFormat::Interstitial);
    ASSERT_TRUE(TickUntil([&] { return TheGame().state() == States::Home; }, kSettleFrames * 20)) << Where();
    EXPECT_EQ(entered, (std::vector<States>{States::Home, States::Playing, States::Lose, States::Home}));
    EXPECT_EQ(Data().GetLevel(), 1);
    EXPECT_EQ(MapCopies(), 1);
    EXPECT_TRUE(TheGame().menuHome->Owner().ActiveInHierarchy());
    EXPECT_EQ(scene->UncaughtErrorCount(), 0) << log.Text();
}

TEST_F(LostRun, SkipAdvancesTheLevelEvenWithoutAReward) {
    services.ads.Settings(AdFormat::Rewarded).grantReward = false;
    LoseTheFight();
    ASSERT_FALSE(HasFatalFailure());
    Click("Canvas/MenuLose/Skip");
    WatchAd(AdFormat::Rewarded);
    ASSERT_TRUE(TickUntil([&] { return TheGame().state() == States::Home; }, kToPortalFrames)) << Where();
    EXPECT_EQ(entered, (std::vector<States>{States::Home, States::Playing, States::Lose, States::Win, States::Home}));
    EXPECT_EQ(Data().GetLevel(), 2);
    EXPECT_EQ(MapCopies(), 1);
    EXPECT_EQ(Runner().toEvolveTo, Runner().allHeros[static_cast<std::size_t>(Flow().heroType)]);
    EXPECT_EQ(scene->UncaughtErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace evo::test
