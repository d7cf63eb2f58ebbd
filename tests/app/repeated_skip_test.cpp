// The skip button of the shipped defeat menu pressed again and again while the
// end-of-level bubble grows: the level ends once, the unlock progress moves one
// step, and the next level is built once.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/full_game_controller.h"
#include "core/qz_behaviour.h"
#include "core/unlockable_heros.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progression/data_manager.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Start-up, the first Home entry and the map copy's own set-up.
constexpr int kSkipStartFrames = 10;
// The bubble grows, the progress fills and the bubble closes in well under this.
constexpr int kSkipTransitionFrames = 600;

TEST(SkipPressedRepeatedly, EndsTheLevelOnce) {
    MainSceneRig rig;
    rig.Tick(kSkipStartFrames);
    std::vector<States> entered;
    rig.TheGame().onStateChanged.AddListener([&entered](States s) { entered.push_back(s); });
    rig.Click("Canvas/MenuHome/Play");
    rig.TheGame().Lose();
    rig.Tick();
    ASSERT_EQ(rig.TheGame().state(), States::Lose);

    const DataManager& data = *QZBehaviour::DATAMANAGER;
    const FullGameController& flow = *rig.TheGame().fullGameController;
    const int heroIndex = data.GetHeroIndex();
    const float progress = data.GetCharacterUnlock();
    const float step = flow.unlockableHeros.at(static_cast<std::size_t>(heroIndex))->addAmount;

    const Button& skip = rig.Get<Button>("Canvas/MenuLose/Skip");
    const Vec2 at = skip.Owner().GetComponent<RectTransform>()->ScreenRect(rig.input->ScreenSize()).Center();
    int presses = 0;
    for (; presses < 4 && skip.Owner().ActiveInHierarchy(); ++presses) {
        rig.pointer->TapWithinFrame(at);
        rig.Tick();
    }
    ASSERT_GT(presses, 1) << "the defeat menu left the screen before a second press";

    const Image& bubble = *flow.iTransition;
    ASSERT_TRUE(rig.TickUntil(
        [&] { return rig.TheGame().state() == States::Home && bubble.GetTransform().LocalScale().x < 0.01f; },
        kSkipTransitionFrames));
    EXPECT_EQ(std::count(entered.begin(), entered.end(), States::Win), 1);
    EXPECT_EQ(data.GetLevel(), 2);
    EXPECT_EQ(data.GetHeroIndex(), heroIndex);
    EXPECT_FLOAT_EQ(data.GetCharacterUnlock(), progress + step);
    EXPECT_EQ(rig.MapCopies(), 1);
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

}  // namespace
}  // namespace evo::test
