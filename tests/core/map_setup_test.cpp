// A shipped map template copied into the runner's world sets itself up on its
// first frame through the real frame loop.

#include <gtest/gtest.h>

#include <set>

#include "core/map.h"
#include "engine/content/instantiate.h"
#include "engine/render/mesh_renderer.h"
#include "fight/enemy.h"
#include "tests/runner/runner_rig.h"
#include "track/collectable.h"
#include "track/portal.h"
#include "track/vfx_manager.h"

namespace evo::test {
namespace {

TEST(MapSetUp, TheCopyFitsTheTrackToTheHeroKindOnItsFirstFrame) {
    RunnerRig rig(HeroType::HeroHulk);
    Resources& content = rig.h.resources;
    const VfxManager& shipped = *content.Load<VfxManager>("Track/VfxManager");
    VfxManager& vfx = *rig.game->vfxManager;
    vfx.colors = shipped.colors;
    vfx.sprites = shipped.sprites;
    vfx.darkMaterial = shipped.darkMaterial;
    rig.flow->availableHeros = {HeroType::HeroFlash, HeroType::HeroHulk, HeroType::HeroIronMan};
    rig.flow->bosses = {content.Load<Enemy>("Track/Boss")};
    SceneObject& water = rig.h.scene.CreateObject("Water");
    rig.flow->waterRend = &water.AddComponent<MeshRenderer>();
    rig.flow->blueWater = content.Load<Material>("Track/Materials/Water");
    rig.Start();

    const Ref<Map> mapTemplate = content.Load<Map>("Maps/Map0");
    ASSERT_NE(mapTemplate, nullptr);
    Map& copy = Instantiate(*mapTemplate, &rig.game->Owner(), {0, 0, 0}, Quat(1, 0, 0, 0));
    rig.game->map = &copy;
    rig.h.Step();

    EXPECT_EQ(rig.h.Errors(), 0);
    EXPECT_EQ(copy.heroType, HeroType::HeroHulk);
    EXPECT_EQ(rig.runner->toEvolveTo.Get(), rig.runner->allHeros[static_cast<std::size_t>(HeroType::HeroHulk)].Get());
    // Every pickup shows the Hulk look only.
    std::vector<Collectable*> pickups;
    copy.collectablesParent->Owner().GetComponentsInChildren<Collectable>(pickups, false);
    ASSERT_FALSE(pickups.empty());
    for (Collectable* pickup : pickups) {
        for (std::size_t i = 0; i < pickup->specificHeroBonus.size(); ++i) {
            EXPECT_EQ(pickup->specificHeroBonus[i]->ActiveSelf(), i == static_cast<std::size_t>(HeroType::HeroHulk));
        }
    }
    // Three kinds unlocked: the end portals offer the other two.
    EXPECT_EQ((std::set<HeroType>{copy.portal_1->heroType, copy.portal_2->heroType}),
              (std::set<HeroType>{HeroType::HeroFlash, HeroType::HeroIronMan}));
    // The boss copy stands where the placeholder stood, which is hidden.
    SceneObject* placeholder = copy.Owner().Find("FightBox/BossSpot");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->ActiveSelf());
    ASSERT_NE(copy.enemy, nullptr);
    EXPECT_NE(&copy.enemy->Owner(), placeholder);
    EXPECT_EQ(copy.enemy->Owner().Parent(), &copy.Owner());
    EXPECT_NEAR(glm::distance(copy.enemy->GetTransform().Position(), placeholder->GetTransform().Position()), 0, 1e-4f);
    // Dark mode: the ground takes the toolkit's dark material; the water its blue look.
    EXPECT_EQ(copy.meshrends[0]->GetSharedMaterial(), shipped.darkMaterial);
    EXPECT_EQ(rig.flow->waterRend->GetSharedMaterial(), rig.flow->blueWater);
}

}  // namespace
}  // namespace evo::test
