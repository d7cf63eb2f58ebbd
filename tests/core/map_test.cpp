/*
 * Checks which hero kinds a map offers at its two end portals, and that repeated unload requests
 * share one pending flag. The portal fixture builds a map by hand on the level flow scene, and the
 * tests call SetUpEndPortals directly, reading the result from the portals and from the game's
 * initList and leftList. Since the draw is random, the tests reseed the generator over a range of
 * seeds and collect the outcomes in sets.
 */
#include "core/map.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/core/level_flow_scene.h"
#include "track/portal.h"

namespace evo::test {
namespace {

// A map copy with two bare end portals; every hero kind has its colour and sprite.
class EndPortalsTest : public ::testing::Test {
protected:
    EndPortalsTest() {
        Scene& scene = s.h.scene;
        VfxManager& vfx = *s.game->vfxManager;
        for (std::string_view name : EnumNames<HeroType>::names) {
            // Entries are named by prefix plus kind, such as "Color" followed by the enum name, so
            // whichever kind is drawn has an entry. The null sprite is enough because no test
            // looks at the picture.
            vfx.colors.push_back({"Color" + std::string(name), Color::White()});
            vfx.sprites.push_back({"Sprite" + std::string(name), nullptr});
        }
        SceneObject& mapObject = scene.CreateObject("MapCopy");
        // Made inactive before the Map is added, so the map does not set itself up and each test
        // makes the call itself.
        mapObject.SetActive(false);
        map = &mapObject.AddComponent<Map>();
        map->portal_1 = &Gate("Portal1");
        map->portal_2 = &Gate("Portal2");
    }
    Portal& Gate(const std::string& name) {
        SceneObject& object = s.h.scene.CreateObject(name, &map->Owner());
        auto& gate = object.AddComponent<Portal>();
        gate.portal = &s.h.scene.CreateObject("Surface", &object).AddComponent<MeshRenderer>();
        gate.floor = &s.h.scene.CreateObject("Floor", &object).AddComponent<MeshRenderer>();
        gate.iLogo = &s.h.scene.CreateObject("Logo", &object).AddComponent<SpriteRenderer>();
        return gate;
    }
    std::vector<HeroType> Offered() const { return {map->portal_1->heroType, map->portal_2->heroType}; }

    LevelFlowScene s;
    Map* map = nullptr;
};

TEST_F(EndPortalsTest, WithTheTwoDefaultKindsBothAreOfferedEvenTheOneJustPlayed) {
    std::set<std::vector<HeroType>> orders;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        GameRandom().Seed(seed);
        map->SetUpEndPortals(HeroType::HeroFlash);
        orders.insert(Offered());
        // The same map is set up twenty times, so an exact match also shows that initList is
        // rebuilt on each call and does not grow.
        EXPECT_EQ(s.game->initList, (std::vector<HeroType>{HeroType::HeroFlash, HeroType::HeroHulk}));
        // With two candidates, the first portal takes one and the kind left over goes to the
        // second.
        EXPECT_EQ(s.game->leftList, (std::vector<HeroType>{map->portal_2->heroType}));
    }
    EXPECT_EQ(orders, (std::set<std::vector<HeroType>>{{HeroType::HeroFlash, HeroType::HeroHulk},
                                                       {HeroType::HeroHulk, HeroType::HeroFlash}}));
}

TEST_F(EndPortalsTest, WithThreeKindsTheKindJustPlayedIsNeverOffered) {
    // Joins the two default kinds, Flash and Hulk. With Hulk just played, Flash and IronMan
    // remain, exactly enough for two portals.
    s.flow->availableHeros.push_back(HeroType::HeroIronMan);
    std::set<HeroType> offered;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameRandom().Seed(seed);
        map->SetUpEndPortals(HeroType::HeroHulk);
        const std::vector<HeroType> pair = Offered();
        EXPECT_NE(pair[0], pair[1]);
        offered.insert(pair.begin(), pair.end());
        // initList still counts all three kinds; the one just played is left out of the draw, not
        // of this list.
        EXPECT_EQ(s.game->initList.size(), 3u);
        EXPECT_EQ(s.game->leftList, (std::vector<HeroType>{map->portal_2->heroType}));
    }
    EXPECT_EQ(offered, (std::set<HeroType>{HeroType::HeroFlash, HeroType::HeroIronMan}));
}

TEST_F(EndPortalsTest, FixedPortalsKeepTheirKindsAndLeaveTheListsAlone) {
    map->fixedSpecificPortals = true;
    map->portal_1->heroType = HeroType::HeroSharkMan;
    map->portal_2->heroType = HeroType::HeroIceGirl;
    // A marker kind that no portal uses, so a rebuilt list would be noticed.
    s.game->initList = {HeroType::HeroGhost};
    map->SetUpEndPortals(HeroType::HeroFlash);
    EXPECT_EQ(Offered(), (std::vector<HeroType>{HeroType::HeroSharkMan, HeroType::HeroIceGirl}));
    EXPECT_EQ(s.game->initList, (std::vector<HeroType>{HeroType::HeroGhost}));
    EXPECT_TRUE(s.game->leftList.empty());
}

TEST_F(EndPortalsTest, OneUnlockedKindCannotFillTwoPortals) {
    s.flow->availableHeros = {HeroType::HeroFlash};
    // Two portals need two different kinds, so a single one raises an error instead of being
    // offered twice.
    EXPECT_THROW(map->SetUpEndPortals(HeroType::HeroFlash), ContentError);
}

TEST(ResourcesUnload, TwoRequestsInOneFrameMakeOneUnloadInTheNext) {
    LevelFlowScene s;
    s.h.Step();
    s.resources->UnloadUnusedAssets();
    s.resources->UnloadUnusedAssets();
    // Both requests raise the same flag, which stays up until the next Step clears it.
    EXPECT_TRUE(s.resources->needUnload());
    s.h.Step();
    EXPECT_FALSE(s.resources->needUnload());
}

}  // namespace
}  // namespace evo::test
