/*
 * Checks what collecting a gem does for both ways of reaching it: the runner moves into it, or the
 * magnet pulls it to a standing runner. Each case runs one gem for a second, then expects it
 * hidden, one more gem on the player and a single burst in the trash.
 */
#include "track/gem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/mesh_renderer.h"
#include "tests/track/track_rig.h"

namespace evo::test {
namespace {

struct GemCase {
    const char* name;
    bool magnet;
    // Where the gem stands; the runner runs into it unless the magnet pulls it in.
    Vec3 position;
};

class GemTest : public ::testing::TestWithParam<GemCase> {};

TEST_P(GemTest, CollectPaysOneGemAndBurstsWhereTheGemIs) {
    const GemCase& c = GetParam();
    TrackRig rig(HeroType::HeroFlash);
    MeshRenderer* ownRenderer = nullptr;
    Gem* gem = nullptr;
    {
        Scene::BuildScope build(rig.h.scene);
        BoxCollider& box = rig.AddBox("Gem", c.position, {0.5f, 0.5f, 0.5f}, "Gem", true);
        ownRenderer = &box.Owner().AddComponent<MeshRenderer>();
        gem = &box.Owner().AddComponent<Gem>();
    }
    rig.Play();
    EXPECT_FALSE(ownRenderer->Enabled());
    // Exactly one side closes the distance: either the runner moves or the gem is pulled, so
    // neither case can pass by way of the other.
    rig.runner->isMoving = !c.magnet;
    rig.player->magnetActive = c.magnet;
    const int gemsBefore = rig.player->gems;

    rig.Run(1);
    EXPECT_FALSE(gem->Owner().ActiveSelf());
    EXPECT_EQ(rig.player->gems, gemsBefore + 1);
    SceneObject* burst = nullptr;
    for (SceneObject* copy : rig.game->trash->Owner().Children()) {
        // Hidden copies are readied in advance; the burst is the one showing.
        if (copy->ActiveSelf() && copy->Name().rfind("GemExplosion", 0) == 0) {
            EXPECT_EQ(burst, nullptr) << "one burst per gem";
            burst = copy;
        }
    }
    ASSERT_NE(burst, nullptr);
    // The collected gem is hidden but still exists, so its transform tells where it was caught.
    const Vec3 caught = gem->GetTransform().Position();
    EXPECT_LT(glm::distance(burst->GetTransform().Position(), caught), 1e-4f);
    EXPECT_EQ(burst->GetTransform().LocalScale(), Vec3(Gem::kCollectVfxSize));
    if (c.magnet) {
        // Without this distance the position check above could not tell the catching place from
        // the starting place, 3 units to the side.
        EXPECT_GT(glm::distance(caught, c.position), 1.0f) << "burst where it was caught, not where it stood";
    }
    EXPECT_EQ(rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Contacts, GemTest,
                         ::testing::Values(GemCase{"RunInto", false, {0, 0.5f, 3}},
                                           GemCase{"PulledByMagnet", true, {3, 0.5f, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace evo::test
