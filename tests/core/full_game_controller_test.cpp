/*
 * Exercises FullGameController through LevelFlowScene: the heroes and maps present at start, how
 * the stored level selects difficulty, map and boss, and how the unlock bar fills and closes its
 * bubble. The tests build their own scenes, and some pass a callback that edits the DataManager.
 * Random choices draw from the shared GameRandom(), so it is reseeded before each draw whose
 * spread is measured. Timed behaviour is driven by stepping the scene, and the chosen durations
 * fall just before or after the moment of change.
 */
#include "core/full_game_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "fight/enemy.h"
#include "tests/core/level_flow_scene.h"

namespace evo::test {
namespace {

// Moves the stored level one step at a time, so at most one of the two loops runs. A target that
// NextLevel or PrevLevel cannot reach would keep it looping forever.
void StoreLevel(DataManager& data, int level) {
    while (data.GetLevel() < level) data.NextLevel();
    while (data.GetLevel() > level) data.PrevLevel();
}

TEST(LevelFlowStart, AFreshInstallHasFlashAndHulkInThatOrder) {
    LevelFlowScene fresh;
    EXPECT_EQ(fresh.flow->availableHeros, (std::vector<HeroType>{HeroType::HeroFlash, HeroType::HeroHulk}));

    LevelFlowScene later([](DataManager& d) { d.SetHeroAvailable(HeroType::HeroSharkMan); });
    EXPECT_EQ(later.flow->availableHeros,
              (std::vector<HeroType>{HeroType::HeroFlash, HeroType::HeroHulk, HeroType::HeroSharkMan}));
}

TEST(LevelFlowStart, MapsAreLoadedInIndexOrderUpToTheFirstGap) {
    LevelFlowScene s;
    // Stops the test here if the count differs, because the next lines index both maps.
    ASSERT_EQ(s.resources->maps().size(), 2u);
    EXPECT_EQ(s.resources->maps()[0]->Owner().Name(), "Map0");
    EXPECT_EQ(s.resources->maps()[1]->Owner().Name(), "Map1");
}

TEST(Difficulty, StepsAtLevelsFiveAndTen) {
    LevelFlowScene s;
    // The levels sit on both sides of each boundary, 4 and 5, then 9 and 10, while 40 shows that
    // the step stays at 2.
    for (const auto& [level, step] : {std::pair{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {40, 2}}) {
        StoreLevel(*s.data, level);
        EXPECT_EQ(s.flow->SetDifficulty(), step) << "level " << level;
    }
}

TEST(MapChoice, LevelOneAlwaysUsesTheFirstMap) {
    LevelFlowScene s;
    // Map1 is a telling choice: Flash does not draw it until level 5, so getting it at level one
    // shows that the tag and difficulty filter is bypassed.
    Map& first = s.Template("Map1");
    s.flow->firstMap = &first;
    for (HeroType ht : {HeroType::HeroFlash, HeroType::HeroHulk, HeroType::HeroSilverSurfer}) {
        s.flow->heroType = ht;
        EXPECT_EQ(s.flow->GetMap().Get(), &first) << EnumName(ht);
    }
}

struct MapChoiceCase {
    HeroType hero;
    int level;
    std::set<std::string> allowed;
};

TEST(MapChoice, DrawsOnlyAmongMapsTaggedForTheHeroUpToTheDifficulty) {
    // Flash at level 4 has step 0 and gets Map0; level 5 raises the step to 1 and adds Map1. Hulk
    // at level 12 has step 2 yet still gets Map1 alone, so the hero tag also limits the draw.
    const MapChoiceCase cases[] = {
        {HeroType::HeroFlash, 4, {"Map0"}},
        {HeroType::HeroFlash, 5, {"Map0", "Map1"}},
        {HeroType::HeroHulk, 12, {"Map1"}},
    };
    for (const MapChoiceCase& c : cases) {
        LevelFlowScene s;
        StoreLevel(*s.data, c.level);
        s.flow->heroType = c.hero;
        std::set<std::string> drawn;
        // The sets are compared for equality, so forty seeds must reach every allowed map at least
        // once as well as no other map.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            GameRandom().Seed(seed);
            drawn.insert(s.flow->GetMap()->Owner().Name());
        }
        EXPECT_EQ(drawn, c.allowed) << EnumName(c.hero) << " at level " << c.level;
    }
}

TEST(MapChoice, NoCandidateIsACheckedContentError) {
    // The two rows fail for different reasons. Hulk can use Map1, but not at level 4, where the
    // step is 0; Iron Man at step 2 is past both maps' difficulty and matches neither tag.
    for (const auto& [hero, level] : {std::pair{HeroType::HeroHulk, 4}, {HeroType::HeroIronMan, 12}}) {
        LevelFlowScene s;
        StoreLevel(*s.data, level);
        s.flow->heroType = hero;
        try {
            s.flow->GetMap();
            // Records the failure without leaving the test, so the second row still runs.
            ADD_FAILURE() << "a map was chosen for " << EnumName(hero);
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(EnumName(hero)), std::string::npos) << e.what();
        }
    }
}

TEST(BossChoice, LevelsMeetTheBossesInOrderThenARandomOne) {
    LevelFlowScene s;
    std::vector<Enemy*> bosses;
    for (int i = 0; i < 3; ++i) {
        // The same pointers go into both lists in the same order, which lets the local list serve
        // as the expected answer.
        bosses.push_back(&s.h.scene.CreateObject("Boss" + std::to_string(i)).AddComponent<Enemy>());
        s.flow->bosses.push_back(bosses.back());
    }
    for (int level = 1; level <= 3; ++level) {
        StoreLevel(*s.data, level);
        EXPECT_EQ(s.flow->GetEnemy().Get(), bosses[static_cast<std::size_t>(level - 1)]);
    }
    // Level 4 is the first one past the three bosses, so the choice becomes random and each boss
    // must turn up within the forty seeds.
    StoreLevel(*s.data, 4);
    std::set<Enemy*> drawn;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameRandom().Seed(seed);
        drawn.insert(s.flow->GetEnemy().Get());
    }
    EXPECT_EQ(drawn, std::set<Enemy*>(bosses.begin(), bosses.end()));

    s.flow->bosses.clear();
    EXPECT_THROW(s.flow->GetEnemy(), ContentError);
}

// One fill adds 0.2: 0.6 becomes 0.8 with no unlock, while 0.8 reaches 1.0, unlocks the hero and
// leaves 0 stored for the next one.
struct ProgressCase {
    float stored;
    float barEnd;
    bool unlocks;
    float storedAfter;
    const char* label;
};

TEST(UnlockProgress, FillsByTheStepAndUnlocksWhenFull) {
    for (const ProgressCase& c : {ProgressCase{0.6f, 0.8f, false, 0.8f, "80%"},
                                  ProgressCase{0.8f, 1.0f, true, 0.0f, "100%"}}) {
        LevelFlowScene s([&c](DataManager& d) { d.AddCharacterUnlock(c.stored); });
        s.h.Step();
        s.flow->SetPrevisionLayOut();
        EXPECT_FLOAT_EQ(s.flow->toFill->FillAmount(), c.stored);
        EXPECT_TRUE(s.flow->miniPrevisions[0]->activated);
        EXPECT_FALSE(s.flow->miniPrevisions[2]->Owner().ActiveSelf());
        // Opens the bubble by hand so that its closing shows as a change of scale.
        s.Bubble().SetLocalScale(Vec3(FullGameController::kBubbleScale));

        s.flow->Fill(HeroType::HeroIronMan);
        s.h.StepSeconds(FullGameController::kFillDuration + 0.05f);

        EXPECT_NEAR(s.flow->toFill->FillAmount(), c.barEnd, 1e-5f);
        EXPECT_EQ(s.flow->pourcentage->GetText(), c.label);
        // Counting exactly one also catches a hero appended twice.
        const bool unlocked = std::ranges::count(s.flow->availableHeros, HeroType::HeroIronMan) == 1;
        EXPECT_EQ(unlocked, c.unlocks);
        EXPECT_EQ(s.data->IsHeroAvailable(HeroType::HeroIronMan), c.unlocks);
        EXPECT_EQ(s.data->GetHeroIndex(), c.unlocks ? 1 : 0);
        EXPECT_NEAR(s.data->GetCharacterUnlock(), c.storedAfter, 1e-5f);
        // The bubble closes one second after the fill, over one second.
        s.h.StepSeconds(0.9f);
        // About 0.95 s have passed since the fill, counting the extra 0.05 s stepped above, so the
        // one-second delay is still running. The next 1.2 s bring the total to 2.15 s, past the
        // delay and the one-second close.
        EXPECT_EQ(s.Bubble().LocalScale(), Vec3(FullGameController::kBubbleScale));
        s.h.StepSeconds(1.2f);
        EXPECT_EQ(s.Bubble().LocalScale(), Vec3(0));
    }
}

TEST(UnlockProgress, WithEveryHeroUnlockedThePanelHidesAndTheBubbleClosesAfterOneSecond) {
    LevelFlowScene s([](DataManager& d) { d.SetHeroIndex(3); });
    s.h.Step();
    s.Bubble().SetLocalScale(Vec3(FullGameController::kBubbleScale));
    s.flow->SetPrevisionLayOut();

    EXPECT_FALSE(s.flow->previsionGm->ActiveSelf());
    EXPECT_FALSE(s.flow->bGetNow->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(s.flow->closeBubbbleDelay, 1);
    for (const Ref<MiniPrevision>& mini : s.flow->miniPrevisions) EXPECT_FALSE(mini->Owner().ActiveSelf());
    // There is no fill to wait for here, so the delay counts from the layout call: 0.95 s is still
    // inside it, and 2.05 s is past both the delay and the close.
    s.h.StepSeconds(0.95f);
    EXPECT_EQ(s.Bubble().LocalScale(), Vec3(FullGameController::kBubbleScale));
    s.h.StepSeconds(1.1f);
    EXPECT_EQ(s.Bubble().LocalScale(), Vec3(0));
}

TEST(UnlockProgress, UnlockNowUnlocksWhateverTheStoredProgress) {
    LevelFlowScene s;
    s.h.Step();
    // No progress was stored beforehand, so the unlock cannot come from a bar that was nearly
    // full.
    s.flow->UnlockNow(HeroType::HeroHarley);
    s.h.StepSeconds(FullGameController::kFillDuration + 0.05f);
    EXPECT_EQ(s.flow->availableHeros.back(), HeroType::HeroHarley);
    EXPECT_TRUE(s.data->IsHeroAvailable(HeroType::HeroHarley));
    EXPECT_EQ(s.data->GetHeroIndex(), 1);
}

TEST(SpeedFactor, ResetRestoresTheFirstFrameValue) {
    LevelFlowScene s;
    s.flow->speedMultiplier = 1.5f;
    // The first frame captures 1.5 as the value to restore; the 0.75 set afterwards must not
    // replace it.
    s.h.Step();
    s.flow->speedMultiplier = 0.75f;
    s.flow->ResetSpeedMultiplier();
    EXPECT_FLOAT_EQ(s.flow->speedMultiplier, 1.5f);
}

}  // namespace
}  // namespace evo::test
