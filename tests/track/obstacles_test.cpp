/*
 * Puts a wall or a saw 3 units ahead of the runner and checks how the contact ends for a given
 * hero and level. Harley at level 40 breaks the wall; a saw is smashed, costs a level or is
 * passed, depending on the hero, the level and whether it is a blade or a spike, and it ends the
 * run for the bubble form. Each test sets the level after Play, because the level decides which
 * form the runner has when it arrives.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "runner/hero.h"
#include "tests/track/track_rig.h"
#include "track/saw.h"
#include "track/wall.h"

namespace evo::test {
namespace {

// A brick wall 3 units ahead with two bricks and one blocking collider.
Wall& PlaceWall(TrackRig& rig) {
    return rig.Place<Wall>("Wall", 3, "Untagged", [&rig](Wall& wall) {
        Scene& scene = rig.h.scene;
        for (int i = 0; i < 2; ++i) {
            SceneObject& brick = scene.CreateObject("Brick" + std::to_string(i), &wall.Owner());
            brick.GetTransform().SetLocalPosition({static_cast<float>(i) - 0.5f, 0, 0});
            // Kinematic bodies are not moved by forces, so the bricks stand still until the flag
            // is cleared; the tests read that flag to see whether the wall broke.
            brick.AddComponent<RigidBody>().SetKinematic(true);
            wall.briks.push_back(&brick);
        }
        SceneObject& block = scene.CreateObject("Block", &wall.Owner());
        auto& blocking = block.AddComponent<BoxCollider>();
        blocking.SetTrigger(true);
        wall.wallColliders.push_back(&blocking);
    });
}

// Levels 40 and 39 lie on either side of the threshold, and Hulk at 40 shows that the level alone
// is not enough.
struct WallCase {
    const char* name;
    HeroType hero;
    int level;
    bool smashed;
};

class HarleyWallTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(HarleyWallTest, OnlyHarleyAtTheLastThresholdSmashesTheWall) {
    const WallCase& c = GetParam();
    TrackRig rig(c.hero);
    Wall& wall = PlaceWall(rig);
    rig.Play();
    rig.SetLevel(c.level);
    ASSERT_EQ(rig.runner->currentHero->heroType, c.hero);

    // Running into the wall: the blocking collider goes at the punch, the bricks 0.3 s later.
    while (wall.wallColliders[0]->Enabled() && rig.runner->GetTransform().Position().z < 6) rig.h.Step();
    // The loop ends either at the punch or with the runner at z = 6, 3 units past the wall; the
    // collider tells which one it was.
    const bool punched = !wall.wallColliders[0]->Enabled();
    EXPECT_EQ(punched, c.smashed);
    if (punched) {
        EXPECT_TRUE(wall.briks[0]->GetComponent<RigidBody>()->IsKinematic());
        // The two runs bracket the delay: at 0.25 s the bricks must still be held, at 0.35 s they
        // must be free.
        rig.Run(0.25f);
        EXPECT_TRUE(wall.briks[0]->GetComponent<RigidBody>()->IsKinematic());
        rig.Run(0.1f);
    } else {
        // Long enough for a delayed release of the bricks to show up if one had been started by
        // mistake.
        rig.Run(0.5f);
    }
    for (const Ref<SceneObject>& brick : wall.briks) {
        EXPECT_EQ(!brick->GetComponent<RigidBody>()->IsKinematic(), c.smashed) << brick->Name();
    }
    EXPECT_EQ(!wall.Owner().GetComponent<BoxCollider>()->Enabled(), c.smashed);
    EXPECT_EQ(rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, HarleyWallTest,
                         ::testing::Values(WallCase{"HarleyAtLastThreshold", HeroType::HeroHarley, 40, true},
                                           WallCase{"HarleyOneLevelLower", HeroType::HeroHarley, 39, false},
                                           WallCase{"HulkAtLastThreshold", HeroType::HeroHulk, 40, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A saw blade (or spike block) 3 units ahead with a main blade renderer and one fragment.
Saw& PlaceSaw(TrackRig& rig, bool spike, std::vector<std::unique_ptr<Material>>& keep) {
    return rig.Place<Saw>("Saw", 3, "Untagged", [&](Saw& saw) {
        Scene& scene = rig.h.scene;
        saw.isSpike = spike;
        SceneObject& blade = scene.CreateObject("Blade", &saw.Owner());
        // The renderer receives a bare pointer, so `keep` owns the material and has to hold it for
        // as long as the test uses the saw.
        keep.push_back(std::make_unique<Material>());
        blade.AddComponent<MeshRenderer>().SetSharedMaterial(keep.back().get());
        saw.mainSaw = &blade;
        SceneObject& piece = scene.CreateObject("Piece", &saw.Owner());
        piece.AddComponent<RigidBody>().SetKinematic(true);
        saw.fractures.push_back(&piece);
    });
}

// A trip costs one level, a smash gives one and a pass changes nothing. From level 11, Flash drops
// to 10 on a blade, Hulk rises to 12 on a blade and stays at 11 on a spike.
struct SawCase {
    const char* name;
    HeroType hero;
    bool spike;
    int level;
    int levelAfter;
    bool smashed;
};

class SawTest : public ::testing::TestWithParam<SawCase> {};

TEST_P(SawTest, TripsOrIsSmashedByHeroKindAndLevel) {
    const SawCase& c = GetParam();
    TrackRig rig(c.hero);
    // Low thresholds, so every level tried here shows a hero form, not the bubble.
    rig.flow->levelUpPalier = {0, 1, 2, 3, 4};
    std::vector<std::unique_ptr<Material>> materials;
    Saw& saw = PlaceSaw(rig, c.spike, materials);
    rig.Play();
    rig.SetLevel(c.level);
    ASSERT_FALSE(rig.runner->IsBubblecharacter());

    rig.Run(1.5f);

    EXPECT_EQ(rig.runner->characterLevel, c.levelAfter);
    EXPECT_EQ(!saw.mainSaw->GetComponent<MeshRenderer>()->Enabled(), c.smashed);
    // A smash takes the fragments out of the saw and puts them under the trash; otherwise they
    // remain its children.
    EXPECT_EQ(saw.fractures[0]->Parent() == &rig.game->trash->Owner(), c.smashed);
    if (c.smashed) {
        EXPECT_FALSE(saw.fractures[0]->GetComponent<RigidBody>()->IsKinematic());
        // Held to a range with both ends allowed, not to one exact value.
        EXPECT_GE(saw.power, 2);
        EXPECT_LE(saw.power, 4);
    }
    EXPECT_EQ(rig.game->state(), States::Playing);
    EXPECT_EQ(rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, SawTest,
    ::testing::Values(SawCase{"FlashAtElevenTrips", HeroType::HeroFlash, false, 11, 10, false},
                      SawCase{"FlashAtTenPasses", HeroType::HeroFlash, false, 10, 10, false},
                      SawCase{"HulkSmashesABlade", HeroType::HeroHulk, false, 11, 12, true},
                      SawCase{"HulkOnlyDashesPastASpike", HeroType::HeroHulk, true, 11, 11, false},
                      SawCase{"SharkManSmashesABlade", HeroType::HeroSharkMan, false, 5, 6, true},
                      SawCase{"SpikeTripsHarley", HeroType::HeroHarley, true, 12, 11, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Keeps the rig's own thresholds, under which level 15 is still a bubble; the lowered ones in
// SawTest would already give a hero form.
TEST(SawBubble, TheBubbleDiesOnASawAndTheRunIsLostOneSecondLater) {
    TrackRig rig(HeroType::HeroHulk);
    std::vector<std::unique_ptr<Material>> materials;
    PlaceSaw(rig, false, materials);
    rig.Play();
    rig.SetLevel(15);
    ASSERT_TRUE(rig.runner->IsBubblecharacter());

    while (rig.runner->isMoving && rig.runner->GetTransform().Position().z < 6) rig.h.Step();
    ASSERT_FALSE(rig.runner->isMoving);
    // Stopping marks the death. The loss is due one second later, so the state is checked at 0.9 s
    // and again at 1.05 s.
    rig.Run(0.9f);
    EXPECT_EQ(rig.game->state(), States::Playing);
    rig.Run(0.15f);
    EXPECT_EQ(rig.game->state(), States::Lose);
}

TEST(SawFade, AFadedSawIsPassedWithoutEffectAndTurnsTransparent) {
    TrackRig rig(HeroType::HeroFlash);
    rig.flow->levelUpPalier = {0, 1, 2, 3, 4};
    std::vector<std::unique_ptr<Material>> materials;
    Saw& saw = PlaceSaw(rig, false, materials);
    rig.Play();
    rig.SetLevel(20);
    saw.ActivateFade();

    rig.Run(1.5f);

    // Flash loses a level to a blade at level 11 in the cases above, so an unchanged 20 shows that
    // the fade took the contact away.
    EXPECT_EQ(rig.runner->characterLevel, 20);
    EXPECT_FALSE(saw.Owner().GetComponent<BoxCollider>()->Enabled());
    Material& faded = *saw.mainSaw->GetComponent<MeshRenderer>()->GetMaterial();
    EXPECT_NEAR(faded.GetColor().a, 0.1f, 1e-5f);
    // The low alpha is visible only if the material really blends: it must draw after the opaque
    // objects, mix by its source alpha and leave the depth buffer alone, or it could hide
    // transparent things drawn after it.
    EXPECT_EQ(faded.RenderQueue(), kRenderQueueTransparent);
    EXPECT_EQ(faded.SourceBlend(), BlendFactor::SrcAlpha);
    EXPECT_EQ(faded.DestinationBlend(), BlendFactor::OneMinusSrcAlpha);
    EXPECT_FALSE(faded.ZWrite());
    EXPECT_TRUE(faded.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(faded.GetTag("RenderType"), "Transparent");
}

}  // namespace
}  // namespace evo::test
