// A level of the shipped game ends once, however it is asked to: the defeat
// menu's skip pressed again and again while the end-of-level bubble grows, or
// both end portals met in one step. The unlock progress moves one step, the
// victory is counted once and the next level is built once.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/full_game_controller.h"
#include "core/map.h"
#include "core/qz_behaviour.h"
#include "core/unlockable_heros.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progression/data_manager.h"
#include "runner/character.h"
#include "runner/player.h"
#include "track/portal.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Start-up, the first Home entry and the map copy's own set-up.
constexpr int kLevelEndStartFrames = 10;
// Real seconds a simulated video stays up.
constexpr float kLevelEndAdSeconds = 0.5f;
// The bubble grows, the progress fills and the bubble closes in well under this.
constexpr int kLevelEndFrames = 600;

class LevelEndsOnce : public ::testing::Test {
protected:
    void SetUp() override {
        // A short video, so that the level's end comes soon after it.
        rig.services.ads.Settings(AdFormat::Rewarded).showSeconds = kLevelEndAdSeconds;
        rig.Tick(kLevelEndStartFrames);
        rig.TheGame().onStateChanged.AddListener([this](States s) { entered.push_back(s); });
        rig.Click("Canvas/MenuHome/Play");
        heroIndex = Data().GetHeroIndex();
        progress = Data().GetCharacterUnlock();
        step = Flow().unlockableHeros.at(static_cast<std::size_t>(heroIndex))->addAmount;
    }
    static const DataManager& Data() { return *QZBehaviour::DATAMANAGER; }
    FullGameController& Flow() const { return *rig.TheGame().fullGameController; }

    // Waits for the next home screen with the bubble closed, then checks that the level ended once.
    void ExpectOneLevelEnd() {
        const Image& bubble = *Flow().iTransition;
        ASSERT_TRUE(rig.TickUntil(
            [&] { return rig.TheGame().state() == States::Home && bubble.GetTransform().LocalScale().x < 0.01f; },
            kLevelEndFrames));
        EXPECT_EQ(std::count(entered.begin(), entered.end(), States::Win), 1);
        EXPECT_EQ(Data().GetLevel(), 2);
        EXPECT_EQ(Data().GetHeroIndex(), heroIndex);
        EXPECT_FLOAT_EQ(Data().GetCharacterUnlock(), progress + step);
        EXPECT_EQ(rig.MapCopies(), 1);
        EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
    }

    MainSceneRig rig;
    std::vector<States> entered;
    int heroIndex = 0;
    float progress = 0;
    float step = 0;
};

TEST_F(LevelEndsOnce, WhenSkipIsPressedAgainWhileTheBubbleGrows) {
    rig.TheGame().Lose();
    rig.Tick();
    ASSERT_EQ(rig.TheGame().state(), States::Lose);
    rig.Click("Canvas/MenuLose/Skip");
    // The rewarded video runs to its end; then the bubble grows over the defeat menu.
    ASSERT_TRUE(rig.TickUntil([&] { return !rig.services.ads.PlaceholderOnScreen(); }, kLevelEndFrames));
    const Button& skip = rig.Get<Button>("Canvas/MenuLose/Skip");
    const Vec2 at = skip.Owner().GetComponent<RectTransform>()->ScreenRect(rig.input->ScreenSize()).Center();
    int presses = 0;
    for (; presses < 3 && skip.Owner().ActiveInHierarchy(); ++presses) {
        rig.pointer->TapWithinFrame(at);
        rig.Tick();
    }
    ASSERT_GT(presses, 1) << "the defeat menu left the screen before a second press";
    ExpectOneLevelEnd();
    EXPECT_LE(rig.services.ads.DisplayCount(AdFormat::Rewarded), 1) << "one video, not one per press";
}

TEST_F(LevelEndsOnce, WhenTheRunnerMeetsBothEndPortalsInOneStep) {
    Map& map = *rig.TheGame().map;
    Character& runner = *QZBehaviour::PLAYER->character;
    // Both end portals stand on one spot a little ahead of the runner.
    const Vec3 ahead = runner.GetTransform().Position() + runner.GetTransform().Forward() * 3.0f;
    map.portal_1->GetTransform().SetPosition(ahead);
    map.portal_2->GetTransform().SetPosition(ahead);
    rig.Tick(60);
    ASSERT_FALSE(runner.isMoving) << "the runner never reached the portals";
    ExpectOneLevelEnd();
}

}  // namespace
}  // namespace evo::test
