// The hero and boss collections: opened from the home menu, they show what the
// stored data holds and recount on every opening.

#include "engine/ui/sprite.h"
#include "tests/menus/menus_fixture.h"

namespace evo::test {
namespace {

// Tests add slots in their authored, locked look and then open the screen by its button on the
// home menu. Opening is what makes the screen read the stored data and restyle the slots, so data
// has to be set before the click.
class Collections : public MenusFixture {
protected:
    void SetUp() override {
        // Each glow gets its own colour, so a slot that mixed up the glow and the back glow would
        // fail the comparison.
        heroes->greenGlow = {0, 1, 0, 1};
        heroes->greenBackGlow = {0, 0.5f, 0, 1};
        bosses->redGlow = {1, 0, 0, 1};
        bosses->redBackGlow = {0.5f, 0, 0, 1};
        Tick();
        // The buttons that open both collections are on the home menu, so the tests need the game
        // to be there.
        ASSERT_EQ(game->state(), States::Home);
    }
    // Builds a slot with its parts wired and puts it in allSlots, the list the screen works from.
    // The list holds a bare pointer; the slot itself belongs to its scene object.
    HeroSlot& AddHeroSlot(HeroType type, bool fake) {
        SceneObject& object = Element("HeroSlot", heroes->Owner(), {0, 0}, {0.1f, 0.1f});
        auto& slot = object.AddComponent<HeroSlot>();
        slot.heroType = type;
        slot.isFake = fake;
        Styled(slot, object);
        slot.heroIcon = &MakeImage("Icon", object);
        // Dark grey, so that turning the icon white for an owned hero is a visible change.
        slot.heroIcon->SetColor({0.2f, 0.2f, 0.2f, 1});
        heroes->allSlots.push_back(&slot);
        return slot;
    }
    // The key is the name under which the boss's state is stored, so it must match what the test
    // passes to SetBossState or SetInt.
    Slot& AddBossSlot(const std::string& key) {
        SceneObject& object = Element("BossSlot", bosses->Owner(), {0, 0}, {0.1f, 0.1f});
        auto& slot = object.AddComponent<Slot>();
        slot.nameIndex = key;
        Styled(slot, object);
        slot.iPortrait = &MakeImage("Portrait", object);
        // Starts as the silhouette; the portrait is only handed to the slot, and the screen has to
        // swap it in.
        slot.iPortrait->SetSprite(&silhouette_);
        slot.portrait = &portrait_;
        bosses->allSlots.push_back(&slot);
        return slot;
    }
    // A template because HeroSlot and Slot name these parts alike, so one function can dress both.
    template <class S>
    void Styled(S& slot, SceneObject& object) {
        slot.tState = &MakeLabel("State", object);
        slot.tState->SetText("Locked");
        slot.iLayout = &MakeImage("Layout", object);
        slot.iBackGlow = &MakeImage("BackGlow", object);
        slot.iGlow = &MakeImage("Glow", object);
    }
    // What every boss slot shows before and after its boss is beaten.
    Sprite silhouette_;
    // The tests compare sprites by address, so two empty sprites are enough to tell the pictures
    // apart.
    Sprite portrait_;

    // A failed ASSERT leaves only this helper, not the test that called it.
    void OpenHeroes() {
        Click(*home->bOpenHeroesMenu);
        ASSERT_TRUE(heroes->Owner().ActiveInHierarchy());
    }
    void OpenBosses() {
        Click(*home->bOpenBossesMenu);
        ASSERT_TRUE(bosses->Owner().ActiveInHierarchy());
    }
};

TEST_F(Collections, HeroesScreenMarksOwnedHeroesAndKeepsPlaceholdersAsAuthored) {
    data->SetHeroAvailable(HeroType::HeroIronMan);
    HeroSlot& owned = AddHeroSlot(HeroType::HeroIronMan, false);
    HeroSlot& locked = AddHeroSlot(HeroType::HeroHarley, false);
    // Same hero as the owned slot, so isFake is the only thing that can keep it locked.
    HeroSlot& fake = AddHeroSlot(HeroType::HeroIronMan, true);
    OpenHeroes();
    EXPECT_EQ(owned.tState->GetText(), "Owned");
    EXPECT_EQ(owned.iGlow->GetColor(), heroes->greenGlow);
    EXPECT_EQ(owned.iBackGlow->GetColor(), heroes->greenBackGlow);
    EXPECT_EQ(owned.heroIcon->GetColor(), Color::White());
    EXPECT_EQ(locked.tState->GetText(), "Locked");
    EXPECT_EQ(fake.tState->GetText(), "Locked") << "a placeholder never shows as owned";
    EXPECT_NE(fake.heroIcon->GetColor(), Color::White());

    Click(*heroes->bClose);
    // Unlocked while the screen is closed: the slot has to be worked out again at the next
    // opening, not just once.
    data->SetHeroAvailable(HeroType::HeroHarley);
    OpenHeroes();
    EXPECT_EQ(locked.tState->GetText(), "Owned") << "a hero unlocked since shows at the next opening";
}

// Covers three stored states: Kraken is marked beaten, Golem has no entry and Hydra has an entry
// of 0. Only the first counts, giving 1 of 3 slots.
TEST_F(Collections, BossesScreenCountsBeatenSlotsOncePerOpening) {
    data->SetBossState("Kraken");
    Slot& beaten = AddBossSlot("Kraken");
    Slot& absent = AddBossSlot("Golem");
    Slot& zero = AddBossSlot("Hydra");
    // An entry that exists but holds 0 must read as not beaten, so checking for the key alone
    // would be wrong.
    data->SetInt("Hydra", 0);
    OpenBosses();
    EXPECT_EQ(bosses->tStat->GetText(), "1/3");
    EXPECT_TRUE(beaten.bossKilled);
    EXPECT_EQ(beaten.tState->GetText(), "Defeated");
    EXPECT_EQ(beaten.iGlow->GetColor(), bosses->redGlow);
    EXPECT_EQ(beaten.iPortrait->GetSprite().Get(), &portrait_) << "a beaten boss shows its portrait";
    EXPECT_EQ(absent.iPortrait->GetSprite().Get(), &silhouette_) << "a boss not beaten stays a silhouette";
    EXPECT_FALSE(absent.bossKilled);
    EXPECT_FALSE(zero.bossKilled);
    EXPECT_EQ(zero.tState->GetText(), "Locked");

    Click(*bosses->bClose);
    // The count has to start from zero at each opening; one carried over would read 2/3 here.
    OpenBosses();
    EXPECT_EQ(bosses->tStat->GetText(), "1/3") << "reopening does not count a boss twice";
    Click(*bosses->bClose);
    data->SetBossState("Golem");
    OpenBosses();
    EXPECT_EQ(bosses->tStat->GetText(), "2/3");
}

// The total comes from the slots on the screen, and with none added the label must still be
// written.
TEST_F(Collections, AnEmptyBossesScreenReadsZeroOfZero) {
    OpenBosses();
    EXPECT_EQ(bosses->tStat->GetText(), "0/0");
}

}  // namespace
}  // namespace evo::test
