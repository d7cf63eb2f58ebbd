// The shipped map templates, toolkit lists and level flow tuning load and hold
// what the scripts ask of them.

#include <gtest/gtest.h>

#include <set>

#include "core/full_game_controller.h"
#include "core/map.h"
#include "core/mini_prevision.h"
#include "core/unlockable_heros.h"
#include "engine/render/material.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "tests/support/scene_harness.h"
#include "track/collectable.h"
#include "track/floating_text.h"
#include "track/portal.h"
#include "track/saw.h"
#include "track/vfx_manager.h"
#include "track/wall.h"

namespace evo::test {
namespace {

// Loads the shipped content through a scene harness, so a failure here usually calls for a change
// in the content and not in a script.
class TrackContentTest : public ::testing::Test {
protected:
    // Inactive objects are searched too, so pieces that start hidden in a map are still counted.
    template <class T>
    static std::vector<T*> All(const SceneObject& root) {
        std::vector<T*> found;
        root.GetComponentsInChildren<T>(found, true);
        return found;
    }
    // Walks the whole tree below the object. A tag used many times ends up in the set once, so the
    // result tells which tags occur and not how often.
    static std::set<std::string> Tags(const SceneObject& object) {
        std::set<std::string> tags{object.Tag()};
        for (SceneObject* child : object.Children()) tags.merge(Tags(*child));
        return tags;
    }

    SceneHarness h{EVO_SOURCE_DIR "/content"};
};

// Two kinds of rule are checked. The references and the first portal must be right in each map,
// while gate types, saw kinds, walls and tags are gathered over all maps, so a single map may lack
// some of them.
TEST_F(TrackContentTest, EveryMapIsCompleteAndTogetherTheyHoldEveryTrackPiece) {
    const std::vector<Ref<Map>> maps = h.resources.LoadIterator<Map>("Maps/Map");
    ASSERT_GE(maps.size(), 2u);
    std::set<LevelPortalType> gateTypes;
    std::set<bool> sawKinds;
    std::set<std::string> tags;
    std::size_t walls = 0;
    for (const Ref<Map>& map : maps) {
        SCOPED_TRACE(map->Owner().Name());
        // A failure reports the map's name through the trace but not which reference was null;
        // compare the map with this list to find it.
        for (bool set : {map->collectablesParent != nullptr, map->playerStartPos != nullptr, map->wallsPlatform != nullptr,
                         map->portalsPlatfrom != nullptr, map->platfromPosUp != nullptr,
                         map->platformPosDown != nullptr, map->fightBox != nullptr, map->camTarget != nullptr,
                         map->portal_1 != nullptr, map->portal_2 != nullptr, map->enemy != nullptr}) {
            EXPECT_TRUE(set);
        }
        // The first portal has to be an ordinary one, so it adds nothing to the gate types
        // gathered below.
        EXPECT_FALSE(map->portal_1->isLevelPortal);
        for (Portal* gate : All<Portal>(map->Owner())) {
            if (gate->isLevelPortal) gateTypes.insert(gate->levelPortalType);
        }
        for (Saw* saw : All<Saw>(map->Owner())) sawKinds.insert(saw->isSpike);
        for (Collectable* pickup : All<Collectable>(map->Owner())) {
            // Collectable::SetUpSpecificHeroBonus uses the hero's enum value as an index into this
            // list, so a new hero kind needs a new look in each pickup.
            EXPECT_EQ(pickup->specificHeroBonus.size(), EnumNames<HeroType>::names.size());
        }
        walls += All<Wall>(map->Owner()).size();
        tags.merge(Tags(map->Owner()));
    }
    // The set holds a type once however many gates use it, so a size of 4 means four different
    // types.
    EXPECT_EQ(gateTypes.size(), 4u);
    EXPECT_EQ(sawKinds, (std::set<bool>{false, true}));
    EXPECT_GT(walls, 0u);
    for (const char* tag : {"Collectable", "Gem", "Magnet", "Portal", "FightBox", "Death", "BigWall", "Wall", "Enemy"}) {
        EXPECT_TRUE(tags.contains(tag)) << tag;
    }
}

TEST_F(TrackContentTest, TheToolkitHoldsEveryKeyTheGameAsksFor) {
    const Ref<VfxManager> vfx = h.resources.Load<VfxManager>("Track/VfxManager");
    ASSERT_NE(vfx, nullptr);
    std::vector<std::string> templates = {"PunchEffect",  "GemExplosion",  "FloatingDiamand", "FloatingText",
                                          "FlashTornado", "SurferCharge", "IceGirlCharge"};
    for (std::string_view hero : EnumNames<HeroType>::names) {
        for (std::string_view mode : EnumNames<EnvMode>::names) {
            // Keys are joined from a prefix, a hero name and, for these two effects, a mode name.
            // A hero called HeroFlash needs ColorHeroFlash and SpriteHeroFlash, plus one Evolve
            // and one Collect template per mode. Renaming an enum entry therefore means renaming
            // its records.
            templates.push_back("Evolve" + std::string(hero) + std::string(mode));
            templates.push_back("Collect" + std::string(hero) + std::string(mode));
        }
        EXPECT_NO_THROW(vfx->GetColor("Color" + std::string(hero))) << hero;
        // Finding the key is not enough here: a record may hold a null sprite, and GetSprite
        // returns that without throwing.
        EXPECT_NE(vfx->GetSprite("Sprite" + std::string(hero)), nullptr) << hero;
    }
    for (const std::string& name : templates) EXPECT_NO_THROW(vfx->GetPrefab(name)) << name;
    for (const char* text : {"FloatingText", "FloatingDiamand"}) {
        // BreakableWall::FloatDiamandText requires this component somewhere in the FloatingDiamand
        // copy, even on an inactive child.
        EXPECT_NE(vfx->GetPrefab(text).GetComponentInChildren<FloatingText>(true), nullptr) << text;
    }
    EXPECT_NE(vfx->darkMaterial, nullptr);
    EXPECT_NE(vfx->obstacleMaterial, nullptr);
}

TEST_F(TrackContentTest, TheLevelFlowTuningMeetsTheControllersNeeds) {
    const Ref<FullGameController> flow = h.resources.Load<FullGameController>("Track/LevelFlow");
    ASSERT_NE(flow, nullptr);
    EXPECT_GE(flow->levelUpPalier.size(), 5u);
    // Equal neighbours pass this check; a value smaller than the one before it does not.
    EXPECT_TRUE(std::ranges::is_sorted(flow->levelUpPalier));
    EXPECT_GE(flow->levelUpColors.size(), 5u);
    EXPECT_FALSE(flow->bosses.empty());
    // Five heroes need at least four previsions. Adding one on the left avoids subtracting from an
    // unsigned size, which would wrap around for an empty list.
    EXPECT_GE(flow->miniPrevisions.size() + 1, flow->unlockableHeros.size());
    ASSERT_NE(flow->firstMap, nullptr);
    EXPECT_EQ(flow->firstMap->Owner().Name(), "Map0");
    // Every kind that can be played must find a map at the lowest difficulty.
    const std::vector<Ref<Map>> maps = h.resources.LoadIterator<Map>("Maps/Map");
    // Counting starts at 1, so the hero kind with value 0 needs no map. For the others, one map
    // must have difficulty 0 and list the hero among its tags.
    for (std::size_t i = 1; i < EnumNames<HeroType>::names.size(); ++i) {
        const auto ht = static_cast<HeroType>(i);
        EXPECT_TRUE(std::ranges::any_of(maps, [ht](const Ref<Map>& m) {
            return m->difficulty == 0 && std::ranges::find(m->tags, ht) != m->tags.end();
        })) << EnumName(ht);
    }
}

}  // namespace
}  // namespace evo::test
