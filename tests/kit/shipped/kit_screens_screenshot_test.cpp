// The screens a live kit brings up, drawn offscreen by the game's renderer on
// the shipped main scene: the home screen under the banner, the full-screen
// ad view, and the three consent pages with consent rules in force. Each text
// is checked for ink of its own colour inside its rectangle, which fails when
// it is drawn in the panel's colour or not at all; the partners' list is
// checked for rows drawn inside it and nothing drawn past its edges. The pictures are written
// beside the test's binary for people to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/ads/ads_manager.h"
#include "kit/core/qz_manager.h"
#include "tests/engine/backend/offscreen_shot.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// How far an anti-aliased pixel may be from a colour to count as it.
constexpr float kTolerance = 0.2f;
constexpr Vec2 kScreen = OffscreenShot::kScreen;

constexpr const char* kLastPartnerPage = "https://vungle.test/privacy";

// The shipped settings, with the simulated network finding that consent rules
// apply, and the last partner's privacy page set.
RigSettings ConsentRulesApply() {
    RigSettings settings;
    settings.overrides = {{"SIMULATED_AD_CONSENT_APPLIES", "true"}, {"PRIVACY_URL_VUNGLE", kLastPartnerPage}};
    return settings;
}

class KitScreens : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (shot_ = OffscreenShot::Open(error); !shot_) GTEST_SKIP() << "nothing to draw on: " << error;
        rig_ = std::make_unique<MainSceneRig>(nullptr, kScreen, ConsentRulesApply());
        rig_->Tick(10);
    }
    void Shoot(const std::string& name) {
        shot_->Shoot(*rig_->scene);
        EXPECT_TRUE(shot_->Save(std::string(EVO_SHOT_DIR "/") + name));
    }
    static Rect ScreenRectOf(const SceneObject& object) {
        return object.GetComponent<RectTransform>()->ScreenRect(kScreen);
    }
    static bool Near(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
               std::abs(a.b - b.b) <= kTolerance;
    }
    int PixelsNear(const Rect& r, const Color& want) const {
        int count = 0;
        for (float y = r.min.y; y < r.Max().y; ++y) {
            for (float x = r.min.x; x < r.Max().x; ++x) count += Near(shot_->At({x, y}), want) ? 1 : 0;
        }
        return count;
    }
    // The text at `path` is drawn: ink of its colour inside its rectangle.
    void ExpectTextDrawn(const std::string& path, int atLeast = 40) const {
        const Text& text = rig_->Get<Text>(path);
        ASSERT_TRUE(text.Owner().ActiveInHierarchy()) << path << " is not on screen";
        EXPECT_GE(PixelsNear(ScreenRectOf(text.Owner()), text.GetColor()), atLeast)
            << "'" << text.GetText() << "' of " << path << " is not drawn where it stands";
    }

    // The partners page shows at least `atLeast` whole rows, `shown` among them,
    // each name drawn in its row; rows out of the list are cut away, so the page
    // just above and below the list shows nothing but the page.
    void ExpectPartnerListDrawnInItsViewport(int atLeast, const std::string& shown) const {
        const Rect list = ScreenRectOf(rig_->Object(kPartnerList));
        int whole = 0, hidden = 0;
        bool found = false;
        for (const SceneObject* row : rig_->Object(kPartnerRows).Children()) {
            if (!row->ActiveSelf()) continue;
            const Rect at = ScreenRectOf(*row);
            const Text& name = *row->GetComponentInChildren<Text>();
            // Half a pixel of slack: a row stopped at an end meets the list's edge.
            if (at.min.y >= list.min.y - 0.5f && at.Max().y <= list.Max().y + 0.5f) {
                ++whole;
                found |= name.GetText() == shown;
                EXPECT_GE(PixelsNear(ScreenRectOf(name.Owner()), name.GetColor()), 40) << name.GetText() << " is not drawn";
            } else if (at.Max().y <= list.min.y || at.min.y >= list.Max().y) {
                ++hidden;
            }
        }
        EXPECT_GE(whole, atLeast) << "too few partners in view";
        EXPECT_TRUE(found) << shown << " is not in view";
        EXPECT_GT(hidden, 0) << "the list is no longer than its viewport, so nothing scrolls";
        const Color page = rig_->Get<Image>("Kit/ConsentWindow/Canvas/Step2").GetColor();
        const float above = ScreenRectOf(rig_->Object("Kit/ConsentWindow/Canvas/Step2/Title")).min.y;
        const float below = ScreenRectOf(rig_->Object("Kit/ConsentWindow/Canvas/Step2/Accept")).Max().y;
        for (const Rect strip : {Rect{{list.min.x, list.Max().y + 1}, {list.size.x, above - list.Max().y - 2}},
                                 Rect{{list.min.x, below + 1}, {list.size.x, list.min.y - below - 2}}}) {
            ASSERT_GE(strip.size.y, 3) << "no page left between the list and its neighbours";
            const int area = static_cast<int>(std::ceil(strip.size.x)) * static_cast<int>(std::ceil(strip.size.y));
            EXPECT_EQ(PixelsNear(strip, page), area) << "something is drawn outside the list, at y " << strip.min.y;
        }
    }

    static constexpr const char* kPartnerList = "Kit/ConsentWindow/Canvas/Step2/List";
    static constexpr const char* kPartnerRows = "Kit/ConsentWindow/Canvas/Step2/List/Partners";
    std::unique_ptr<OffscreenShot> shot_;
    std::unique_ptr<MainSceneRig> rig_;
};

TEST_F(KitScreens, TheBannerRunsAlongTheBottomAndPlayStaysVisibleAndPressableAboveIt) {
    const SceneObject& strip = rig_->Object("Kit/Ads/Banner/Strip");
    ASSERT_TRUE(strip.ActiveInHierarchy()) << "no banner on the home screen; " << rig_->log.Text();
    Shoot("home_banner.png");
    const Rect banner = ScreenRectOf(strip);
    EXPECT_LT(banner.size.y, kScreen.y * 0.1f) << "the banner is not a strip";
    EXPECT_GE(PixelsNear(banner, rig_->Get<Image>("Kit/Ads/Banner/Strip").GetColor()), banner.size.x * 10);
    ExpectTextDrawn("Kit/Ads/Banner/Strip/Caption");
    const SceneObject& play = rig_->Object("Canvas/MenuHome/Play");
    const Rect playRect = ScreenRectOf(play);
    EXPECT_GT(playRect.min.y, banner.Max().y) << "Play sits under the banner";
    ExpectTextDrawn("Canvas/MenuHome/Play/Label", 200);
    rig_->Click("Canvas/MenuHome/Play");
    EXPECT_EQ(rig_->TheGame().state(), States::Playing) << "the press on Play did not reach it";
}

TEST_F(KitScreens, AFullScreenAdShowsItsCountdownAndItsCloseButtonEndsIt) {
    Game& game = rig_->TheGame();
    rig_->services.ads.Settings(AdFormat::Rewarded).showSeconds = 5;
    ASSERT_TRUE(rig_->TickUntil([&] { return rig_->services.ads.IsRewardedAdReady("demo-rewarded"); }, 120));
    QZManager::instance->adsManager()->ShowRewarded([](bool) {});
    const SceneObject& view = rig_->Object("Kit/AdView/Screen");
    ASSERT_TRUE(rig_->TickUntil([&] { return view.ActiveInHierarchy(); }, 10)) << "the ad view never came up";
    Shoot("ad_view.png");
    ExpectTextDrawn("Kit/AdView/Screen/Card/Title", 200);
    ExpectTextDrawn("Kit/AdView/Screen/RewardHint");
    ExpectTextDrawn("Kit/AdView/Screen/Countdown/Seconds", 20);
    EXPECT_EQ(rig_->Get<Text>("Kit/AdView/Screen/Countdown/Seconds").GetText(), "5");
    ExpectTextDrawn("Kit/AdView/Screen/Close/Label");
    rig_->Click("Kit/AdView/Screen/Close");
    EXPECT_FALSE(view.ActiveInHierarchy()) << "the close button left the ad up";
    EXPECT_FALSE(rig_->services.ads.PlaceholderOnScreen());
    EXPECT_EQ(game.state(), States::Home);
}

TEST_F(KitScreens, ThePrivacyButtonOpensTheConsentPagesAndEachDrawsItsTexts) {
    rig_->Click("Canvas/MenuHome/Settings");
    Shoot("settings.png");
    rig_->Click("Kit/SettingsPanel/Box/DataPrivacy");
    const SceneObject& step1 = rig_->Object("Kit/ConsentWindow/Canvas/Step1");
    ASSERT_TRUE(step1.ActiveInHierarchy()) << "the privacy button opened nothing; " << rig_->log.Text();
    Shoot("consent_1.png");
    ExpectTextDrawn("Kit/ConsentWindow/Canvas/Step1/Title", 200);
    ExpectTextDrawn("Kit/ConsentWindow/Canvas/Step1/Body", 400);
    ExpectTextDrawn("Kit/ConsentWindow/Canvas/Step1/Accept/Label");

    rig_->Click("Kit/ConsentWindow/Canvas/Step1/No");
    Shoot("consent_2.png");
    ExpectTextDrawn("Kit/ConsentWindow/Canvas/Step2/Title", 200);
    ExpectPartnerListDrawnInItsViewport(5, "AdColony");
    // A finger drags the list up as far as it goes: the last partners come into
    // view and the first ones leave it, so every row can be reached.
    const Rect list = ScreenRectOf(rig_->Object(kPartnerList));
    rig_->pointer->Press({list.Center().x, list.min.y + 20});
    rig_->pointer->DragTo({list.Center().x, kScreen.y - 20}, 20);
    rig_->pointer->Wait(10);
    rig_->pointer->Release();
    rig_->PlayPointer();
    rig_->Tick(60);
    Shoot("consent_2_scrolled.png");
    ExpectPartnerListDrawnInItsViewport(5, "Vungle");
    EXPECT_TRUE(rig_->platform.browser.Opened().empty()) << "the drag opened a partner's page";
    const SceneObject& last = *rig_->Object(kPartnerRows).Children().back();
    rig_->pointer->Tap(ScreenRectOf(last).Center());
    rig_->PlayPointer();
    rig_->Tick();
    EXPECT_EQ(rig_->platform.browser.Opened(), std::vector<std::string>{kLastPartnerPage})
        << "a tap on the last partner did not open its page";

    rig_->Click("Kit/ConsentWindow/Canvas/Step2/Next");
    Shoot("consent_3.png");
    ExpectTextDrawn("Kit/ConsentWindow/Canvas/Step3/Title", 200);
    for (const char* toggle : {"Analytics", "Ads"}) {
        const std::string path = std::string("Kit/ConsentWindow/Canvas/Step3/") + toggle;
        ExpectTextDrawn(path + "/Label");
        const Image& check = rig_->Get<Image>(path + "/Box/Check");
        EXPECT_GE(PixelsNear(ScreenRectOf(check.Owner()), check.GetColor()), 100) << toggle << " shows no check mark";
    }
    rig_->pointer->Tap(ScreenRectOf(rig_->Object("Kit/ConsentWindow/Canvas/Step3/Analytics/Box")).Center());
    rig_->PlayPointer();
    rig_->Tick();
    EXPECT_FALSE(rig_->Get<Toggle>("Kit/ConsentWindow/Canvas/Step3/Analytics").IsOn());
    rig_->Click("Kit/ConsentWindow/Canvas/Step3/Accept");
    EXPECT_FALSE(rig_->Object("Kit/ConsentWindow/Canvas").ActiveSelf());
}

}  // namespace
}  // namespace evo::test
