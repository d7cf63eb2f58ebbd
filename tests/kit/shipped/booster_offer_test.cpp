// The booster offer of the shipped home screen says what a press costs, and a
// press while no video is ready says so for a moment.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/memory_store.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "progression/bm_reward.h"
#include "progression/bonus.h"
#include "progression/bonus_button.h"
#include "progression/data_manager.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Starts the shipped main scene at level 2, presses the first button of the booster offer and
// follows the note that answers the press. The note has to start hidden, appear with its text and
// hide again by itself, and no rewarded ad may be displayed meanwhile. The frames counted here let
// the home screen set itself up before its objects are looked up.
constexpr int kStartFrames = 10;

TEST(ShippedBoosterOffer, APressWithoutAReadyVideoShowsTheNoteForAMoment) {
    MemoryStore store;
    // Level 1 never offers boosters.
    store.SetInt(std::string(DataManager::LEVEL) + "1", 2);
    RigSettings settings;
    settings.overrides = {{"AndroidRewarded", ""}};
    MainSceneRig rig(&store, {}, settings);
    rig.Tick(kStartFrames);
    BMReward& offer = rig.Get<BMReward>("Canvas/MenuHome/OfferPanel");
    ASSERT_FALSE(offer.bonusBtn().empty()) << "no offer on the home screen; " << rig.log.Text();
    const BonusButton& first = *offer.bonusBtn().front();
    EXPECT_EQ(first.Owner().Find("Video/Label")->GetComponent<Text>()->GetText(), "watch a video");
    const Ref<Sprite> icon = first.Owner().Find("Video/Mark")->GetComponent<Image>()->GetSprite();
    ASSERT_NE(icon, nullptr) << "the offer shows no video icon";
    EXPECT_EQ(icon->Path(), "Sprites/Icons/Video");
    SceneObject& note = *offer.noAdReady;
    EXPECT_FALSE(note.ActiveSelf());

    // Cuts off whatever precedes "Canvas/" in the object's full path, since Click is given paths
    // that begin there.
    rig.Click(first.Owner().Path().substr(first.Owner().Path().find("Canvas/")));
    EXPECT_TRUE(note.ActiveInHierarchy()) << "the press did nothing visible";
    EXPECT_EQ(note.Find("Label")->GetComponent<Text>()->GetText(), "No video is ready yet, try again in a moment");
    // The limit is the note's own duration in frames plus 10 to spare: 2 seconds at 60 frames a
    // second would allow 130.
    EXPECT_TRUE(rig.TickUntil([&] { return !note.ActiveSelf(); },
                              static_cast<int>(BMReward::kNoAdReadySeconds / MainSceneRig::kFrame) + 10));
    EXPECT_EQ(rig.services.ads.DisplayCount(AdFormat::Rewarded), 0);
}

}  // namespace
}  // namespace evo::test
