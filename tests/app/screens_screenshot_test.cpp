// Screenshots of the game's screens, drawn offscreen by the game's renderer at
// the phone window size and reached through the shipped scene as a player
// reaches them: home in German (the longest texts), the run's counters, the
// boss banner, the defeat card, the end-of-level bubble, settings, controls
// and the two collections. Each shot is checked by regions its layout gives:
// the ink of a text inside its widget and none spilling around it, an icon's
// own pixels where its image lies, and what must not cover what. The pictures
// are written beside this test's binary for people to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/full_game_controller.h"
#include "core/game.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_graphic.h"
#include "kit/i18n/i18n_manager.h"
#include "menus/menu_game.h"
#include "progression/bm_reward.h"
#include "progression/bonus.h"
#include "progression/bonus_button.h"
#include "progression/bonus_module.h"
#include "progression/data_manager.h"
#include "tests/app/screen_checks.h"
#include "engine/prefs/memory_store.h"
#include "tests/engine/backend/offscreen_shot.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Taken from OffscreenShot and handed to the rig as well, so the scene is laid out at the size of
// the picture and a widget's rectangle can be used directly as a pixel region.
constexpr Vec2 kScreen = OffscreenShot::kScreen;
const Rect kWholeScreen{{0, 0}, kScreen};
// Start-up plus the first Home entry and the map copy's own set-up.
constexpr int kStartFrames = 10;
// Used as a count of Tick frames: kSecond / 2 waits 30 frames, kSecond + 10 waits 70.
constexpr int kSecond = 60;
// The share of a slot frame's texels that show: its rim, the rest lies under the slot's picture and captions.
constexpr float kFrameShown = 0.4f;

// The comparisons are strict, so rectangles that only share an edge do not overlap: with one
// ending at x = 10 and the next starting there, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// Each test starts from a freshly built scene, drives it through `rig_`, calls Shoot, then checks
// the picture. Rectangles come from the live scene while pixels come from the last picture taken,
// so a test has to shoot again after changing the scene and before checking what changed.
class ScreensScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        shot_ = OffscreenShot::Open(error);
        // GTEST_SKIP returns from SetUp here, so StartOn never runs and `rig_` and `checks_` stay
        // null. The test body is skipped too, but TearDown still runs.
        if (!shot_) GTEST_SKIP() << "no display for GL tests (" << error << "); install xvfb with tools/setup.sh";
        StartOn(nullptr);
    }
    // The main scene started afresh on `store` (the rig's own when null).
    void StartOn(PreferenceStore* store) {
        // The checks are built on the rig's scene, so they go first. The old rig goes before the
        // new one is made, so two scenes never live at once; the camera and the data manager are
        // reached through statics that belong to no particular rig.
        checks_.reset();
        rig_.reset();
        rig_ = std::make_unique<MainSceneRig>(store, kScreen);
        rig_->Tick(kStartFrames);
        checks_ = std::make_unique<ScreenChecks>(*shot_, *rig_->scene);
    }
    // An error the scene caught on its own fails the test even when every picture check passed,
    // and the log is printed with it. The null check covers a skipped test.
    void TearDown() override {
        if (rig_) {
            EXPECT_EQ(rig_->scene->UncaughtErrorCount(), 0) << rig_->log.Text();
        }
    }

    template <class T>
    T& Get(const std::string& path) const {
        return rig_->Get<T>(path);
    }
    void Shoot(const std::string& name) { checks_->ShootAndSave(name); }
    // Steps the settings panel's language switch until `code` is on.
    void SwitchLanguageTo(const std::string& code) {
        I18nManager& i18n = Get<I18nManager>("Kit/I18n");
        // One full turn of the switch at most: it comes back to where it started.
        const std::string start = i18n.GetLanguage();
        // A language already on takes no step. A code the switch does not offer ends the loop
        // after one full turn, and the assertion below reports it instead of looping forever.
        while (i18n.GetLanguage() != code) {
            i18n.NextLanguages();
            if (i18n.GetLanguage() == start) break;
        }
        // ASSERT returns from this helper only: the calling test goes on, already marked as
        // failed.
        ASSERT_EQ(i18n.GetLanguage(), code);
        rig_->Tick();
    }
    // `atLeast` is the least ink that counts as the text being shown. Callers scale it to the
    // text: 40 for small button labels, 300 for titles and Play.
    void ExpectInk(const std::string& label, int atLeast) const {
        checks_->ExpectInkInside(Get<TextGraphic>(label), atLeast);
    }
    void ExpectSprite(const std::string& image, float share = ScreenChecks::kSpriteShown) const {
        const Image& shown = Get<Image>(image);
        checks_->ExpectSpriteAt(shown, ScreenChecks::ScreenRectOf(shown), share);
    }
    static Rect RectOf(const Component& c) { return ScreenChecks::ScreenRectOf(c); }
    Rect RectOf(const std::string& path) const { return RectOf(*rig_->Object(path).GetComponent<RectTransform>()); }
    // Where the gates of the level's map lie on screen, through the main camera.
    Rect GatesOnScreen() const {
        const Camera& camera = *Camera::Main();
        // The corners start inside out so that the first projected point sets both. If no gate is
        // found the size comes back as -2e9 each way, which callers must test for before using the
        // rectangle.
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        // A named std::function rather than a plain lambda, because it calls itself to walk down
        // the tree.
        const std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
            const Collider* gate = o.CompareTag("Portal") ? o.GetComponent<Collider>() : nullptr;
            if (gate && o.ActiveInHierarchy()) {
                const Bounds b = gate->WorldBounds();
                for (int k = 0; k < 8; ++k) {
                    // The three bits of k pick min or max for each axis, giving the box's eight
                    // corners: k = 5 (binary 101) takes max x, min y, max z.
                    const Vec3 corner{k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z};
                    const Vec3 v = camera.WorldToViewportPoint(corner, kScreen.x / kScreen.y);
                    // A corner level with the camera or behind it has no meaningful place on
                    // screen and would stretch the rectangle, so it is left out.
                    if (v.z <= 0) continue;
                    // Viewport coordinates run from 0 to 1 across the screen, so v.x = 0.5 becomes
                    // half the screen's width in pixels.
                    lo = glm::min(lo, Vec2{v.x, v.y} * kScreen);
                    hi = glm::max(hi, Vec2{v.x, v.y} * kScreen);
                }
            }
            for (const SceneObject* child : o.Children()) visit(*child);
        };
        visit(rig_->Object("Game"));
        return {lo, hi - lo};
    }

    std::unique_ptr<OffscreenShot> shot_;
    std::unique_ptr<MainSceneRig> rig_;
    std::unique_ptr<ScreenChecks> checks_;
};

TEST_F(ScreensScreenshot, HomeInGermanKeepsEveryCaptionInItsWidgetAndTheTitleAboveTheGates) {
    SwitchLanguageTo("DE");
    Shoot("home_de.png");
    for (const char* label : {"Canvas/MenuHome/Settings/Label", "Canvas/MenuHome/OpenControls/Label",
                              "Canvas/MenuHome/OpenHeroes/Label", "Canvas/MenuHome/OpenBosses/Label"}) {
        ExpectInk(label, 40);
    }
    ExpectInk("Canvas/MenuHome/Play/Label", 300);
    ExpectInk("Canvas/MenuHome/LevelBadge/Label", 100);
    ExpectInk("Canvas/MenuHome/Title", 300);
    ExpectInk("Canvas/MenuHome/Hint", 200);
    const Rect gates = GatesOnScreen();
    // Without this the two checks below would pass for nothing, since the inside-out rectangle of
    // an empty search overlaps no widget.
    ASSERT_GT(gates.size.x, 0) << "no gate of the map is in view";
    EXPECT_FALSE(Overlap(RectOf("Canvas/MenuHome/Title"), gates)) << "the title lies over the gates";
    EXPECT_FALSE(Overlap(RectOf("Canvas/MenuHome/LevelBadge"), gates)) << "the level lies over the gates";
}

TEST_F(ScreensScreenshot, TheBoosterOfferIsATitledCardClearOfTheCollectionsAndOfPlay) {
    // A player back for level 2, where the offer opens.
    MemoryStore store;
    // The level goes into the store before the restart, so that the new scene finds it while
    // starting; the scene SetUp made began without it.
    store.SetInt("LEVEL1", 2);
    StartOn(&store);
    ASSERT_TRUE(rig_->Object("Canvas/MenuHome/OfferPanel").ActiveInHierarchy()) << "no offer past level 1";
    Shoot("offer.png");
    const Rect card = RectOf("Canvas/MenuHome/OfferPanel");
    for (const char* other : {"Canvas/MenuHome/OpenHeroes", "Canvas/MenuHome/OpenBosses", "Canvas/MenuHome/Play",
                              "Canvas/MenuHome/Hint"}) {
        EXPECT_FALSE(Overlap(card, RectOf(other))) << "the offer covers " << other;
    }
    ExpectInk("Canvas/MenuHome/OfferPanel/Title", 150);
    ExpectInk("Canvas/MenuHome/OfferPanel/NoThanks/Label", 40);

    // Taking an offer (what a rewarded ad's reward does; no ad fills here) brings play back, in full view.
    BMReward& offer = Get<BMReward>("Canvas/MenuHome/OfferPanel");
    Get<BonusButton>("Canvas/MenuHome/OfferPanel/Content/OfferTemplate").UnlockBonus(offer.persistence);
    offer.OnClickBonus();
    ASSERT_TRUE(rig_->TickUntil([&] { return rig_->Object("Canvas/MenuHome/Play").ActiveInHierarchy(); }, 5 * kSecond))
        << "play stays hidden after an offer was taken";
    // TickUntil stops as soon as Play is active; the picture and the overlap check wait another 60
    // frames.
    rig_->Tick(kSecond);
    Shoot("offer_taken.png");
    EXPECT_FALSE(Overlap(RectOf("Canvas/MenuHome/OfferPanel"), RectOf("Canvas/MenuHome/Play")));
    ExpectInk("Canvas/MenuHome/Play/Label", 300);
}

TEST_F(ScreensScreenshot, TheRunShowsItsIconsAndTheBossBannerBesideTheCounters) {
    BonusModule::UnlockBonus("Magnet", 1);
    rig_->PlayAndSteer(30);
    ASSERT_EQ(rig_->TheGame().state(), States::Playing) << rig_->log.Text();
    ASSERT_TRUE(rig_->Object("Canvas/MenuGame/SideMenu/Magnet").ActiveInHierarchy()) << "the magnet is not on";
    // The banner is called up directly, so the test need not run all the way to the boss.
    Get<MenuGame>("Canvas/MenuGame").SetUpAndShowNotif();
    rig_->Tick(kSecond + 10);
    Shoot("banner.png");
    ExpectSprite("Canvas/MenuGame/Gems/Icon");
    ExpectSprite("Canvas/MenuGame/SideMenu/Magnet/Icon");
    const Rect banner = RectOf("Canvas/MenuGame/BossBanner");
    EXPECT_TRUE(kWholeScreen.Contains(banner.Center())) << "the banner is not on screen";
    EXPECT_FALSE(Overlap(banner, RectOf("Canvas/MenuGame/Back"))) << "the banner covers back";
    EXPECT_FALSE(Overlap(banner, RectOf("Canvas/MenuGame/Gems"))) << "the banner covers the gem counter";
    ExpectInk("Canvas/MenuGame/BossBanner/Caption", 150);
    ExpectInk("Canvas/MenuGame/BossBanner/Left", 20);
    ExpectInk("Canvas/MenuGame/BossBanner/Left/Meaning", 80);
    // The bar is judged by its scale, not by whether its object is active: shrunk to almost
    // nothing counts as gone.
    EXPECT_LT(rig_->Object("Canvas/MenuGame/PowerBar").GetTransform().LocalScale().x, 0.01f)
        << "the power bar stays after the boss";
}

TEST_F(ScreensScreenshot, TheDefeatCardSaysWhyTheRunWasLostOverTheDimmedTrack) {
    rig_->PlayAndSteer(30);
    rig_->TheGame().Lose();
    rig_->Tick(5);
    ASSERT_EQ(rig_->TheGame().state(), States::Lose);
    Shoot("lose.png");
    const TextGraphic& reason = Get<TextGraphic>("Canvas/MenuLose/Card/Reason");
    EXPECT_EQ(reason.GetText(), "AN OBSTACLE GOT YOU");
    ExpectInk("Canvas/MenuLose/Card/Reason", 150);
    ExpectInk("Canvas/MenuLose/Card/Title", 300);
    // A card over a flat background would give only a few colours; more than 20 means the track is
    // still drawn behind it.
    EXPECT_GT(shot_->DistinctColours(), 20u) << "the defeat card stands on a void";
}

TEST_F(ScreensScreenshot, TheEndOfLevelBubbleIsRoundAndSaysLevelCompleteBeforeTheUnlockBar) {
    rig_->PlayAndSteer(30);
    FullGameController& flow = Get<FullGameController>("FullGameController");
    flow.PlayTrasition(flow.heroType);
    rig_->Tick(kSecond / 2);
    Shoot("bubble.png");
    // Half grown: round, so its rectangle's corners still show the track.
    const Image& bubble = Get<Image>("FullGameController/Canvas/Bubble");
    const Rect disc = RectOf(bubble);
    ASSERT_LT(disc.size.y, kScreen.y) << "the bubble is already full size";
    checks_->ExpectSpriteAt(bubble, disc);
    const Color tint = bubble.GetColor();
    // The patch is 8% of the disc's width and height. Its innermost point lies 0.42 from the
    // centre on each axis, about 0.59 of the diameter away, beyond the radius of 0.5, so a round
    // bubble leaves the whole patch free of its tint.
    EXPECT_EQ(checks_->CountNear(Rect{disc.min, Vec2{disc.size.x * 0.08f, disc.size.y * 0.08f}}, tint, 0.05f), 0)
        << "the bubble's corner is filled: it is a square";

    rig_->Tick(kSecond / 2 + 5);  // grown: the level is won
    Shoot("level_complete.png");
    ExpectInk("FullGameController/Canvas/Bubble/Title", 300);
    EXPECT_LT(rig_->Object("FullGameController/Canvas/Bubble/Prevision").GetTransform().LocalScale().x, 0.5f)
        << "the unlock bar shows before the level-complete moment";

    rig_->Tick(kSecond);
    Shoot("unlock.png");
    ExpectInk("FullGameController/Canvas/Bubble/Prevision/Caption", 100);
    ExpectInk("FullGameController/Canvas/Bubble/Prevision/PercentPlate/Percent", 60);
    const Rect next = RectOf("FullGameController/Canvas/Bubble/Prevision/NextLogo");
    EXPECT_GE(next.min.x, 0) << "the next hero's icon is cut by the screen's edge";
    EXPECT_LE(next.Max().x, kScreen.x) << "the next hero's icon is cut by the screen's edge";
    ExpectSprite("FullGameController/Canvas/Bubble/Prevision/NextLogo");
}

TEST_F(ScreensScreenshot, SettingsShowTheFlagAndAnOffStateThatIsPlainlyOff) {
    rig_->Click("Canvas/MenuHome/Settings");
    rig_->Click("Kit/SettingsPanel/Box/PanelBts/SoundMusic");
    Shoot("settings.png");
    ASSERT_TRUE(rig_->Object("Kit/SettingsPanel/Box/PanelBts/SoundMusic/Off").ActiveInHierarchy())
        << "music off shows no off mark";
    // Sound effects were not clicked, so their mark must stay hidden: one switch must not show the
    // other as off.
    EXPECT_FALSE(rig_->Object("Kit/SettingsPanel/Box/PanelBts/SoundEffect/Off").ActiveInHierarchy());
    ExpectSprite("Kit/SettingsPanel/Box/PanelBts/SoundMusic/Off");
    ExpectSprite("Kit/SettingsPanel/Box/PanelBts/Lang");
    ExpectInk("Kit/SettingsPanel/Box/Title", 150);
}

TEST_F(ScreensScreenshot, ControlsInGermanDimWhatIsBehindAndCaptionTheSlidersClearOfThem) {
    SwitchLanguageTo("DE");
    Shoot("home_before_controls.png");
    const Vec2 behind = RectOf("Canvas/MenuHome/Play").Center();
    const Color before = shot_->At(behind);
    rig_->Click("Canvas/MenuHome/OpenControls");
    Shoot("controls_de.png");
    const Color after = shot_->At(behind);
    // The three channels are summed, so a white pixel (3.0) has to fall below 2.25.
    EXPECT_LT(after.r + after.g + after.b, 0.75f * (before.r + before.g + before.b)) << "the screen behind is not dimmed";
    for (const char* slider : {"CamRotation", "PlayerRotSpeed"}) {
        const std::string path = std::string("Canvas/MenuHome/ControlsPanel/Box/") + slider;
        ExpectInk(path + "/Caption", 150);
        // Screen y grows upwards: the caption's lower edge must be strictly above the handle's
        // upper edge.
        EXPECT_GT(RectOf(path + "/Caption").min.y, RectOf(path + "/Handle").Max().y) << "the caption touches " << slider;
    }
    ExpectInk("Canvas/MenuHome/ControlsPanel/Box/Close/Label", 40);
    ExpectInk("Canvas/MenuHome/ControlsPanel/Box/ResetAll/Label", 40);
}

TEST_F(ScreensScreenshot, CollectionsShowBeatenBossesAndSilhouettesUnderNamesAndOwnedHeroesInOneFrame) {
    QZBehaviour::DATAMANAGER->SetBossState("Boss1");
    rig_->Click("Canvas/MenuHome/OpenBosses");
    Shoot("bosses.png");
    const Image& beaten = Get<Image>("Canvas/MenuHome/BossesMenu/Grid/Boss1/Portrait");
    // Both portraits come from one texture but must be different sprites on it, so the beaten boss
    // and the silhouette do not look alike.
    EXPECT_EQ(beaten.GetSprite().Get()->GetTexture(), Get<Image>("Canvas/MenuHome/BossesMenu/Grid/Boss2/Portrait").GetSprite().Get()->GetTexture());
    EXPECT_NE(beaten.GetSprite(), Get<Image>("Canvas/MenuHome/BossesMenu/Grid/Boss2/Portrait").GetSprite());
    ExpectSprite("Canvas/MenuHome/BossesMenu/Grid/Boss1/Portrait");
    ExpectSprite("Canvas/MenuHome/BossesMenu/Grid/Boss2/Portrait");
    ExpectInk("Canvas/MenuHome/BossesMenu/Grid/Boss1/Name", 40);
    // A text made only of these characters, such as "BOSS 2", gives npos and fails; any other
    // character proves a real name. An empty text fails too.
    EXPECT_NE(Get<TextGraphic>("Canvas/MenuHome/BossesMenu/Grid/Boss2/Name").GetText().find_first_not_of("BOS 0123456789"),
              std::string::npos)
        << "a boss is named by its number";
    rig_->Click("Canvas/MenuHome/BossesMenu/Close");

    rig_->Click("Canvas/MenuHome/OpenHeroes");
    Shoot("heroes.png");
    for (const char* owned : {"Flash", "Hulk"}) {
        const std::string slot = std::string("Canvas/MenuHome/HeroesMenu/Grid/") + owned;
        ExpectSprite(slot + "/Layout", kFrameShown);
        ExpectSprite(slot + "/Icon");
        ExpectInk(slot + "/Name", 40);
    }
    EXPECT_EQ(Get<Image>("Canvas/MenuHome/HeroesMenu/Grid/Flash/Layout").GetSprite(),
              Get<Image>("Canvas/MenuHome/HeroesMenu/Grid/Hulk/Layout").GetSprite());
}

}  // namespace
}  // namespace evo::test
