// The booster offer of the home screen, on the real state machine and run menus
// with the kit's ad manager over the simulated SDK; every press goes through
// the UI's pointer routing.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/ui_types.h"
#include "progression/bm_reward.h"
#include "progression/bonus_button.h"
#include "progression/bonus_get_double.h"
#include "progression/bonus_module.h"
#include "tests/menus/menus_fixture.h"
#include "tests/support/scene_harness.h"

namespace evo::test {
namespace {

// Sets up the home menu's offer panel in steps: the constructor prepares the level and the side
// menu, AddStore fills the empty booster store, and the first frames then enter home, where the
// panel picks its offers. Anything that should influence the pick, such as an unlocked booster or
// the level, has to be in place before those frames.
class OfferPanel : public MenusFixture {
protected:
    OfferPanel() {
        RegisterUiTypes();
        panel = home->bonusMenu.Get();
        inRun->sideMenu->getDoubleIcon = &scene.CreateObject("DoubleIcon", &inRun->sideMenu->Owner());
        // Leaves level one, on which the panel does not stay open; the level one test undoes this
        // with PrevLevel.
        data->NextLevel();
    }

    // A store of `count` boosters keyed "B0", "B1"...; before the first frame.
    void AddStore(int count) {
        BonusModule& module = *BonusModule::Instance();
        {
            // The inner block ends this scope before SetupBonuses runs, so the module sets up
            // boosters whose keys are already assigned and whose building is finished.
            Scene::BuildScope build(scene);
            SceneObject& templates = scene.CreateObject("BoosterTemplates");
            // With the parent off, the boosters below it are inactive in the hierarchy while the
            // module still holds pointers to them.
            templates.SetActive(false);
            for (int i = 0; i < count; ++i) {
                auto& bonus = scene.CreateObject("B" + std::to_string(i), &templates).AddComponent<BonusGetDouble>();
                bonus.key = "B" + std::to_string(i);
                module.bonuses.push_back(&bonus);
            }
        }
        module.SetupBonuses();
    }
    // Home entered and the ads loaded, offers on screen.
    void Open(int boosters) {
        AddStore(boosters);
        LetAdsLoad();
        errorsAtOpen = scene.UncaughtErrorCount();
    }
    // Errors scripts reported since Open (the fixture's stand-in runner reports its own at start).
    int NewErrors() const { return scene.UncaughtErrorCount() - errorsAtOpen; }
    // The live offers (the panel's buttons not yet destroyed).
    std::vector<BonusButton*> Offers() const {
        std::vector<BonusButton*> found;
        panel->_content->Owner().GetComponentsInChildren<BonusButton>(found, false);
        return found;
    }
    bool PlayShown() const { return home->bPlay->Owner().ActiveInHierarchy(); }
    bool NoThanksShown() const { return panel->bNoThanks->Owner().ActiveInHierarchy(); }
    // Presses `offer` and lets the rewarded ad run to its end.
    void Take(BonusButton& offer) {
        // Whether the booster is unlocked depends on the ad settings; NoReward uses this same
        // helper with ads that give nothing.
        Click(*offer.bActivate);
        // 42 frames in all, 12 more than the ad's 30, which leaves time for the reward to arrive.
        StepSeconds(kAdSeconds + 0.2f);
    }

    BMReward* panel = nullptr;
    // Set only by Open. A test that calls AddStore and LetAdsLoad itself leaves it at 0, and
    // NewErrors would then include the start-up errors.
    int errorsAtOpen = 0;
};

TEST_F(OfferPanel, LevelOneNeverKeepsThePanelOpen) {
    data->PrevLevel();
    // Five boosters are in store, so the lack of offers comes from the level and not from an empty
    // store.
    Open(5);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_TRUE(PlayShown());
    EXPECT_TRUE(Offers().empty());
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(OfferPanel, OffersTwoDifferentInactiveBoostersSideBySide) {
    Open(5);
    ASSERT_TRUE(panel->Owner().ActiveSelf());
    EXPECT_FALSE(PlayShown());
    EXPECT_TRUE(NoThanksShown());
    const std::vector<BonusButton*> offers = Offers();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(panel->bonusBtn().size(), 2u);
    std::set<std::string> keys;
    for (BonusButton* offer : offers) {
        keys.insert(offer->data()->key);
        EXPECT_EQ(offer->tName->GetText(), offer->data()->key);
    }
    // A set drops duplicates, so two keys from two offers means two different boosters.
    EXPECT_EQ(keys.size(), 2u);
    const auto left = [](BonusButton* b) { return b->Owner().GetComponent<RectTransform>()->AnchorMin().x; };
    EXPECT_NE(left(offers[0]), left(offers[1])) << "the two offers must not cover each other";
}

// With a single booster to choose from, the panel must show it once instead of filling the second
// place with the same one.
TEST_F(OfferPanel, OneInactiveBoosterGivesOneOffer) {
    Open(1);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0]->data()->key, "B0");
    EXPECT_TRUE(panel->Owner().ActiveSelf());
}

TEST_F(OfferPanel, AnyActiveBoosterClosesThePanelAtOnce) {
    AddStore(3);
    // Falls between AddStore and the first frames, which is why Open is not used: the booster must
    // be known to the module, yet already active when home is entered.
    BonusModule::UnlockBonus("B1", BonusModule::FULLY_UNLOCK);
    LetAdsLoad();
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_TRUE(PlayShown());
    EXPECT_TRUE(Offers().empty());
}

// Without a reward the offer leaves everything as it was.
struct NoRewardCase {
    const char* name;
    bool fill;
    bool grantReward;
    // Rewarded ads the simulated SDK puts on screen.
    int shown;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's raw bytes.
void PrintTo(const NoRewardCase& c, std::ostream* os) { *os << c.name; }

class NoReward : public OfferPanel, public ::testing::WithParamInterface<NoRewardCase> {};

TEST_P(NoReward, LeavesTheBoosterLockedAndThePanelAsItWas) {
    // Both settings come before Open, whose frames load the first ads, so no rewarded ad is loaded
    // under the default settings.
    services.ads.Settings(AdFormat::Rewarded).fill = GetParam().fill;
    services.ads.Settings(AdFormat::Rewarded).grantReward = GetParam().grantReward;
    Open(5);
    BonusButton& offer = *Offers().at(0);
    // Taken before the press, since the check is that the colour has not changed, whatever it was.
    const Color before = offer.bActivate->Owner().GetComponent<Image>()->GetColor();
    Take(offer);
    // One more second, so that a late unlock or fade would still be caught.
    StepSeconds(1);
    EXPECT_FALSE(BonusModule::IsBonusActive(offer.data()->key));
    EXPECT_TRUE(offer.bActivate->Interactable());
    EXPECT_EQ(offer.bActivate->Owner().GetComponent<Image>()->GetColor(), before);
    EXPECT_FALSE(PlayShown());
    EXPECT_TRUE(NoThanksShown());
    EXPECT_EQ(Offers().size(), 2u);
    // Separates the two cases, which otherwise end alike: no ad was shown at all, or one was shown
    // and closed without a reward.
    EXPECT_EQ(services.ads.DisplayCount(AdFormat::Rewarded), GetParam().shown);
    EXPECT_EQ(NewErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, NoReward,
                         ::testing::Values(NoRewardCase{"NoAdAvailable", false, true, 0},
                                           NoRewardCase{"AdClosedWithoutReward", true, false, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(OfferPanel, TakingOneOfferKeepsTheOtherOneAvailable) {
    Open(5);
    const std::vector<BonusButton*> offers = Offers();
    ASSERT_EQ(offers.size(), 2u);
    Take(*offers[0]);
    EXPECT_EQ(services.ads.DisplayCount(AdFormat::Rewarded), 1) << "unlocked without a video";
    // A fresh unlock lasts as many runs as the panel's persistence says.
    EXPECT_EQ(offers[0]->data()->persistence(), panel->persistence);
    EXPECT_FALSE(offers[0]->bActivate->Interactable());
    EXPECT_EQ(offers[0]->bActivate->Owner().GetComponent<Image>()->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(panel->Owner().ActiveSelf()) << "the panel stays open after an unlock";
    // The fade can start only after the ad, and Take has already run past its end, so waiting one
    // full fade from here is enough for the decline button to go and Play to appear.
    StepSeconds(BMReward::kNoThanksFade);
    EXPECT_FALSE(NoThanksShown());
    EXPECT_TRUE(PlayShown());

    ASSERT_TRUE(offers[1]->bActivate->Interactable());
    // The second offer is taken after Play has come back, so the panel must still accept presses
    // in that state, and both boosters end up active together.
    Take(*offers[1]);
    EXPECT_TRUE(BonusModule::IsBonusActive(offers[1]->data()->key));
    EXPECT_FALSE(offers[1]->bActivate->Interactable());
    EXPECT_EQ(BonusModule::GetActiveBonuses().size(), 2u);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(OfferPanel, DeclineClosesThePanelOnceTheInterstitialIsOver) {
    Open(5);
    // Nothing has spent the launch's first interstitial request here, so the decline is that
    // request; the test with repeated presses covers a decline that meets an ad.
    Click(*panel->bNoThanks);
    StepSeconds(kAdSeconds + 0.5f);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_TRUE(PlayShown());
    EXPECT_TRUE(Offers().empty());
    EXPECT_EQ(BonusModule::GetActiveBonuses().size(), 0u);
}

TEST_F(OfferPanel, NextHomeAfterAnUnlockClosesThePanelAndShowsTheDeclineButtonAgainLater) {
    Open(5);
    Take(*Offers().at(0));
    StepSeconds(BMReward::kNoThanksFade);
    // One pass through Playing and back leaves the booster on, and an active booster makes the
    // panel close when home is entered.
    game->SetState(States::Playing);
    Tick();
    game->SetState(States::Home);
    Tick();
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "a booster is on";
    EXPECT_TRUE(Offers().empty());
    EXPECT_TRUE(PlayShown());
    // ActiveSelf, not NoThanksShown: the closed panel above it would make the hierarchy check
    // false in any case. Together with the alpha of 1 it shows that the earlier fade has been
    // undone for the next showing.
    EXPECT_TRUE(panel->bNoThanks->Owner().ActiveSelf());
    EXPECT_EQ(panel->bNoThanks->Owner().GetComponent<Image>()->GetColor().a, 1.0f);
}

TEST_F(OfferPanel, TheHomeAfterATakenOfferALostRunAndASkipShowsOnlyFreshOffers) {
    Open(5);
    Take(*Offers().at(0));
    StepSeconds(BMReward::kNoThanksFade);
    // The run starts from the open panel; lost and skipped, the booster's two runs are spent.
    game->SetState(States::Playing);
    // A frame after each change lets the scripts run in that state before the next one is set.
    Tick();
    game->SetState(States::Lose);
    Tick();
    game->SetState(States::Win);
    Tick();
    game->SetState(States::Home);
    Tick();
    ASSERT_TRUE(BonusModule::GetActiveBonuses().empty());
    const std::vector<BonusButton*> offers = Offers();
    // An offer left over from the first showing would make this three or more.
    ASSERT_EQ(offers.size(), 2u) << "only this showing's offers";
    const float firstLeft = offers[0]->Owner().GetComponent<RectTransform>()->AnchorMin().x;
    for (const BonusButton* offer : offers) {
        EXPECT_TRUE(offer->bActivate->Interactable());
        // Green marks a taken offer, so a fresh one must not carry it.
        EXPECT_NE(offer->bActivate->Owner().GetComponent<Image>()->GetColor(), (Color{0, 1, 0, 1}));
        // Laid out in one row inside the panel.
        EXPECT_LE(offer->Owner().GetComponent<RectTransform>()->AnchorMax().x, 1.0f + 1e-5f);
    }
    // A leftover offer still holding its place would push this one to the right.
    EXPECT_EQ(firstLeft, 0.0f) << "the first offer starts the row";
    EXPECT_FALSE(PlayShown());
    EXPECT_TRUE(NoThanksShown());
}

TEST_F(OfferPanel, AnOfferPressedAgainWhileItsAdIsUpStillUnlocksItsBooster) {
    Open(5);
    const std::vector<BonusButton*> offers = Offers();
    PressRepeatedly(*offers.at(0)->bActivate, 3);
    // 2 s is 120 frames, enough for three ads of 30 frames one after the other, so an extra ad
    // caused by the repeated presses would have run its course before the checks.
    StepSeconds(3 * kAdSeconds + 0.5f);
    EXPECT_TRUE(BonusModule::IsBonusActive(offers[0]->data()->key)) << "the watched ad's reward was lost";
    EXPECT_EQ(BonusModule::GetActiveBonuses().size(), 1u);
    EXPECT_TRUE(offers[1]->bActivate->Interactable()) << "the other offer can still be taken";
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(OfferPanel, TheDeclinePressedAgainWhileItsAdIsUpClosesThePanelOnlyOnceTheAdIsOver) {
    Open(5);
    // The launch's first request only arms the interstitials: spent here, so the decline meets an ad.
    ads->ShowInterstitial({}, -1, false);
    PressRepeatedly(*panel->bNoThanks, 3);
    // The three presses take at most three frames, far fewer than the ad's 30, so it must still be
    // up here.
    ASSERT_TRUE(ads->interstitialVisible());
    EXPECT_TRUE(panel->Owner().ActiveSelf()) << "closed while its ad is up";
    StepSeconds(3 * kAdSeconds + 0.5f);
    EXPECT_FALSE(ads->IsInterstitialOrRewardedVisible());
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_TRUE(PlayShown());
}

// Checks the panel from the content folder, not the one the fixture wires by hand: the references
// the fixture sets in code have to come from the content here.
TEST(OfferPanelContent, TemplateWiresThePanelAndKeepsTheButtonTemplateOutOfTheContainer) {
    SceneHarness h(EVO_SOURCE_DIR "/content");
    SceneObject& root = h.Spawn("Boosters/OfferPanel");
    auto& panel = *root.GetComponent<BMReward>();
    ASSERT_NE(panel.bNoThanks, nullptr);
    ASSERT_NE(panel._content, nullptr);
    ASSERT_NE(panel._pfBonusButton, nullptr);
    // Two runs, the figure the lost and skipped run test counts on; the fixture's panel never sets
    // this field and so uses the component's default.
    EXPECT_EQ(panel.persistence, 2);
    const BonusButton& offer = *panel._pfBonusButton;
    EXPECT_FALSE(offer.Owner().ActiveSelf());
    // Inside the container, the template would be mixed up with the offers of a showing.
    EXPECT_NE(offer.Owner().Parent(), &panel._content->Owner());
    EXPECT_NE(offer.bActivate, nullptr);
    EXPECT_NE(offer.tName, nullptr);
    EXPECT_NE(offer.iIcon, nullptr);
}

}  // namespace
}  // namespace evo::test
