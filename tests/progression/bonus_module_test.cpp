// The booster store and the five booster kinds, on the runner's world with the
// store and its boosters loaded from the game's content.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "fight/power_bar.h"
#include "menus/menu_game.h"
#include "menus/side_menu.h"
#include "progression/bonus.h"
#include "progression/bonus_fast_tap.h"
#include "progression/bonus_module.h"
#include "track/saw.h"
#include "tests/runner/runner_rig.h"

namespace evo::test {
namespace {

// The keys of content/Boosters.
constexpr const char* kEvo = "Evolution";
constexpr const char* kFastTap = "Fast Tap";
constexpr const char* kDouble = "Double Up";
constexpr const char* kMagnet = "Magnet";
constexpr const char* kNoSaws = "No Saws";

// Builds the preference key a booster's unlock is kept under, the BONUS prefix followed by the
// booster's own key. Tests use it both to seed a store and to read one back, so the two sides
// cannot drift apart.
std::string Stored(const std::string& key) { return std::string(BonusModule::BONUS) + key; }

// Fixture for the booster tests. It has no SetUp: nothing exists until a test calls Make, because
// some tests need values in the preference store before the world is built. The raw pointers refer
// to objects in the rig's scene, so they must not be used after `rig` is reset until Make has run
// again.
class BoosterRun : public ::testing::Test {
protected:
    // The runner's world with the side menu, the magnet effect and the store;
    // `stored` seeds the preference store first.
    void Make(const std::function<void(MemoryStore&)>& stored = {}) {
        rig = std::make_unique<RunnerRig>(HeroType::HeroHulk, stored);
        Scene& scene = rig->h.scene;
        SideMenu& side = scene.CreateObject("Side").AddComponent<SideMenu>();
        const auto icon = [&](const char* name) {
            SceneObject& object = scene.CreateObject(name, &side.Owner());
            // Each icon starts hidden, so one found active later was switched on by the run under
            // test.
            object.SetActive(false);
            return Ref<SceneObject>(&object);
        };
        side.magnetBonusIcon = icon("Magnet");
        side.evoBonusIcon = icon("Evo");
        side.fastTapIcon = icon("FastTap");
        side.getDoubleIcon = icon("Double");
        side.noObstaclesIcon = icon("NoSaws");
        sideMenu = &side;
        rig->game->menuGame->sideMenu = &side;
        magnetVfx = &scene.CreateObject("MagnetVfx");
        magnetVfx->SetActive(false);
        rig->player->magnetVFX = magnetVfx;
        // The store comes after the side menu, icons and magnet effect are wired up and before
        // Start(), so everything a booster may touch is in place when the first run begins.
        rig->h.Spawn("Boosters/BonusModule");
        rig->Start();
    }
    void SetState(States s) { rig->game->SetState(s); }
    void StartRun() {
        SetState(States::Playing);
        rig->h.Step();
    }
    // Ends the run through `ending` (e.g. Lose then Win), back to a rebuilt Home.
    void EndRun(const std::vector<States>& ending) {
        // An empty `ending` skips this loop and goes straight from Playing to Home, which is how a
        // run left with the back button is played out.
        for (States s : ending) SetState(s);
        SetState(States::Home);
        rig->h.Step(2);
    }
    // With a default of 0, a key that was never written reads the same as a stored 0.
    int StoredValue(const std::string& key) const { return rig->h.store.GetInt(Stored(key), 0); }

    std::unique_ptr<RunnerRig> rig;
    SideMenu* sideMenu = nullptr;
    SceneObject* magnetVfx = nullptr;
};

TEST_F(BoosterRun, StoreHoldsLiveCopiesUnderGameInContentOrder) {
    Make();
    std::vector<Bonus*> off = BonusModule::GetInactiveBonuses();
    std::vector<std::string> keys;
    for (Bonus* bonus : off) {
        keys.push_back(bonus->key);
        EXPECT_EQ(bonus->Owner().Parent(), &rig->game->Owner()) << bonus->key;
    }
    // The comparison is on an ordered vector, so a booster that is missing, repeated or out of
    // place fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{kEvo, kFastTap, kDouble, kMagnet, kNoSaws}));
    EXPECT_TRUE(BonusModule::GetActiveBonuses().empty());
    EXPECT_EQ(rig->h.Errors(), 0);
}

// A temporary unlock counts down on run ends only: Lose and Win each count, a
// run left for home does not.
struct CountdownCase {
    const char* name;
    int persistence;
    // How each run ends before the next one starts.
    std::vector<std::vector<States>> endings;
    // Whether the booster is on at the start of each run.
    std::vector<bool> onAtStart;
};

void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class Countdown : public BoosterRun, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, BoosterIsOnForItsRuns) {
    const CountdownCase& c = GetParam();
    Make();
    BonusModule::UnlockBonus(kDouble, c.persistence);
    // There is one more start than there are endings, because the state after the last ending is
    // checked too: two endings need three entries in `onAtStart`. ASSERT stops the test before a
    // mismatched table is read.
    ASSERT_EQ(c.onAtStart.size(), c.endings.size() + 1);
    for (std::size_t run = 0; run < c.onAtStart.size(); ++run) {
        StartRun();
        // The player's flag, the menu icon and the store's own answer are checked together at each
        // start, so one of them falling behind the others is caught.
        EXPECT_EQ(rig->player->getDouble, c.onAtStart[run]) << "run " << run;
        EXPECT_EQ(sideMenu->getDoubleIcon->ActiveSelf(), c.onAtStart[run]) << "run " << run;
        EXPECT_EQ(BonusModule::IsBonusActive(kDouble), c.onAtStart[run]) << "run " << run;
        if (run < c.endings.size()) EndRun(c.endings[run]);
    }
    // A counted unlock lives in memory alone, so its key is still absent here and reads as 0, even
    // in the cases where the count has run out.
    const int stored = c.persistence == BonusModule::FULLY_UNLOCK ? BonusModule::FULLY_UNLOCK : 0;
    EXPECT_EQ(StoredValue(kDouble), stored) << "only an unlock for good is stored";
    EXPECT_EQ(rig->h.Errors(), 0);
}

// In LostThenSkippedCountsTwice the count goes 2, 1 on Lose and 0 on Win within a single ending,
// so the second run already starts without the booster. In BackButtonDoesNotCount the first ending
// is empty and leaves the count at 2, which gives three runs with the booster instead of two.
INSTANTIATE_TEST_SUITE_P(
    Runs, Countdown,
    ::testing::Values(
        CountdownCase{"TwoRunsWonInARow", 2, {{States::Win}, {States::Win}}, {true, true, false}},
        CountdownCase{"TwoRunsLost", 2, {{States::Lose}, {States::Lose}}, {true, true, false}},
        CountdownCase{"BackButtonDoesNotCount", 2, {{}, {States::Win}, {States::Win}}, {true, true, true, false}},
        CountdownCase{"LostThenSkippedCountsTwice", 2, {{States::Lose, States::Win}}, {true, false}},
        CountdownCase{"ForGoodNeverRunsOut", BonusModule::FULLY_UNLOCK,
                      {{States::Win}, {States::Lose, States::Win}, {States::Lose}}, {true, true, true, true}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoosterRun, PermanentUnlockIsStoredAndSurvivesARestart) {
    Make();
    BonusModule::UnlockBonus(kMagnet, BonusModule::FULLY_UNLOCK);
    const int saved = StoredValue(kMagnet);
    EXPECT_EQ(saved, -1);
    // The old world has to go before Make is called again. Assigning to `rig` builds the new one
    // first, so without this reset two worlds and two stores would be alive at once.
    rig.reset();

    // The second world gets a new preference store, so the saved value is carried over by hand to
    // stand for what a restart would read back.
    Make([saved](MemoryStore& store) { store.SetInt(Stored(kMagnet), saved); });
    EXPECT_TRUE(BonusModule::IsBonusActive(kMagnet));
    StartRun();
    EXPECT_TRUE(rig->player->magnetActive);
    EXPECT_TRUE(magnetVfx->ActiveSelf());
    EndRun({States::Win});
    StartRun();
    EXPECT_TRUE(rig->player->magnetActive);
    EXPECT_EQ(rig->h.Errors(), 0);
}

TEST_F(BoosterRun, StoredValueOtherThanForGoodIsIgnored) {
    Make([](MemoryStore& store) { store.SetInt(Stored(kMagnet), 3); });
    EXPECT_FALSE(BonusModule::IsBonusActive(kMagnet));
    // Flag and effect are forced on by hand first. Otherwise the checks below would pass even if
    // the run start did nothing.
    rig->player->magnetActive = true;
    magnetVfx->SetActive(true);
    StartRun();
    EXPECT_FALSE(rig->player->magnetActive) << "every run start switches an off magnet off";
    EXPECT_FALSE(magnetVfx->ActiveSelf());
}

TEST_F(BoosterRun, EvolutionAddsTenLevelsAtTheStartOfEachRun) {
    Make();
    BonusModule::UnlockBonus(kEvo, 2);
    for (int run = 0; run < 2; ++run) {
        // The level is read again before each run, so the check measures what this start adds and
        // does not depend on how the last run left it.
        const int before = rig->runner->characterLevel;
        StartRun();
        EXPECT_EQ(rig->runner->characterLevel, before + 10) << "run " << run;
        EXPECT_TRUE(sideMenu->evoBonusIcon->ActiveSelf());
        EndRun({States::Win});
    }
    const int before = rig->runner->characterLevel;
    StartRun();
    EXPECT_EQ(rig->runner->characterLevel, before);
    EXPECT_FALSE(sideMenu->evoBonusIcon->ActiveSelf());
    EXPECT_EQ(rig->h.Errors(), 0);
}

TEST_F(BoosterRun, FastTapOffRestoresTheUsualStepWhateverItWas) {
    Make();
    rig->powerBar->valueStep = 0.5f;
    BonusModule::UnlockBonus(kFastTap, 1);
    StartRun();
    EXPECT_FLOAT_EQ(rig->powerBar->valueStep, BonusFastTap::kFastStep);
    EndRun({States::Win});
    // A value that is neither the fast step nor 0.09 is set between the runs. The second start
    // must still end at 0.09, which shows that the step is a fixed value and not one remembered
    // from before the booster.
    rig->powerBar->valueStep = 0.3f;
    StartRun();
    EXPECT_FLOAT_EQ(rig->powerBar->valueStep, 0.09f);
    EXPECT_FALSE(sideMenu->fastTapIcon->ActiveSelf());
}

TEST_F(BoosterRun, NoObstaclesFadesEverySawOfTheMap) {
    Make();
    std::vector<Collider*> colliders;
    for (int i = 0; i < 3; ++i) {
        SceneObject& saw = rig->h.Spawn("Track/Saw", &rig->game->map->Owner());
        saw.GetComponentsInChildren<Collider>(colliders, false);
    }
    // With no colliders the loop below would check nothing and pass.
    ASSERT_FALSE(colliders.empty());
    BonusModule::UnlockBonus(kNoSaws, 1);
    StartRun();
    for (Collider* collider : colliders) EXPECT_FALSE(collider->Enabled()) << collider->Owner().Path();
    EXPECT_TRUE(sideMenu->noObstaclesIcon->ActiveSelf());
    EXPECT_EQ(rig->h.Errors(), 0);
}

TEST_F(BoosterRun, UnknownKeyIsAContentError) {
    Make();
    EXPECT_THROW(BonusModule::IsBonusActive("Jetpack"), ContentError);
    EXPECT_THROW(BonusModule::UnlockBonus("Jetpack", 2), ContentError);
}

TEST_F(BoosterRun, SecondStoreStepsAsideAndFirstKeepsCounting) {
    Make();
    BonusModule* first = BonusModule::Instance();
    rig->h.Spawn("Boosters/BonusModule");
    rig->h.Step();
    EXPECT_EQ(BonusModule::Instance(), first);
    // A count of 1 makes a double countdown visible: two decrements would take it to -1, the value
    // that means unlocked for good, and the booster could stay on.
    BonusModule::UnlockBonus(kDouble, 1);
    StartRun();
    EndRun({States::Win});
    EXPECT_FALSE(BonusModule::IsBonusActive(kDouble)) << "one countdown per run end, not one per store";
}

// A plain TEST without the fixture, so no store has been made here. It relies on earlier tests
// having destroyed theirs along with their rigs.
TEST(BonusStore, StaticOperationsNeedALiveStore) {
    EXPECT_THROW(BonusModule::Reset(), ContentError);
    EXPECT_THROW(BonusModule::GetInactiveBonuses(), ContentError);
}

}  // namespace
}  // namespace evo::test
