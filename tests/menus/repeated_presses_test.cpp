// A button that moves the game on acts once per showing of its menu: pressed
// again while its interstitial is up, it asks for nothing more, the state
// stays put until the ad is over and then moves once.

#include <algorithm>

#include "tests/core/case_name.h"
#include "tests/menus/menus_fixture.h"

namespace evo::test {
namespace {

struct RepeatCase {
    const char* name;
    States from;
    Button& (*button)(MenusFixture&);
    States to;
};

class RepeatedPresses : public MenusFixture, public ::testing::WithParamInterface<RepeatCase> {
protected:
    void SetUp() override {
        Tick();
        LetAdsLoad();
        // The launch's first request only arms the interstitials: spent here, so the presses meet an ad.
        Click(*home->bPlay);
        ASSERT_EQ(game->state(), States::Playing);
    }
};

TEST_P(RepeatedPresses, MoveTheGameOnOnce) {
    const RepeatCase& c = GetParam();
    if (c.from != game->state()) game->SetState(c.from);
    entered.clear();
    PressRepeatedly(c.button(*this), 3);
    ASSERT_TRUE(ads->interstitialVisible());
    EXPECT_EQ(game->state(), c.from) << "no state change while the ad is up";
    StepSeconds(3 * kAdSeconds + 0.5f);
    EXPECT_FALSE(ads->IsInterstitialOrRewardedVisible()) << "one ad, not one per press";
    EXPECT_EQ(game->state(), c.to);
    EXPECT_EQ(std::count(entered.begin(), entered.end(), c.to), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RepeatedPresses,
    ::testing::Values(
        RepeatCase{"HomePlay", States::Home, [](MenusFixture& f) -> Button& { return *f.home->bPlay; },
                   States::Playing},
        RepeatCase{"InRunBack", States::Playing, [](MenusFixture& f) -> Button& { return *f.inRun->bBack; },
                   States::Home},
        RepeatCase{"DefeatRetry", States::Lose, [](MenusFixture& f) -> Button& { return *f.lose->bRetry; },
                   States::Home},
        RepeatCase{"VictoryNext", States::Win, [](MenusFixture& f) -> Button& { return *f.win->bNext; },
                   States::Home}),
    CaseName());

}  // namespace
}  // namespace evo::test
