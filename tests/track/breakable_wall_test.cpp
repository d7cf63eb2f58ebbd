#include "track/breakable_wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/ui/text_label.h"
#include "tests/track/track_rig.h"
#include "track/vfx_manager.h"

namespace evo::test {
namespace {

// Arena walls stand off the runner's lane, across the path of a body sliding along +Z at x = kLane.
constexpr float kLane = 20;

class BreakableWallTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& templates = *rig.h.scene.Find("Templates");
        SceneObject& diamond = rig.h.scene.CreateObject("FloatingDiamand", &templates);
        FloatingText& text = diamond.AddComponent<FloatingText>();
        text.tFloatingText = &diamond.AddComponent<TextLabel>();
        rig.game->vfxManager->prefabs.push_back({"FloatingDiamand", &diamond});
    }

    // A wall at z paying `gems`, with its debris burst and gem text spot.
    BreakableWall& PlaceWall(const std::string& name, float z, int gems) {
        Scene::BuildScope build(rig.h.scene);
        BoxCollider& box = rig.AddBox(name, {kLane, 0.5f, z}, {4, 2, 0.5f}, "Untagged", true);
        SceneObject& object = box.Owner();
        auto& wall = object.AddComponent<BreakableWall>();
        materials_.push_back(std::make_unique<Material>());
        wall.mr = &object.AddComponent<MeshRenderer>();
        wall.mr->SetSharedMaterial(materials_.back().get());
        SceneObject& debris = rig.h.scene.CreateObject("Debris", &object);
        wall.ps = &debris.AddComponent<ParticleSystem>();
        wall.ps->Main().playOnAwake = false;
        debris.AddComponent<ParticleSystemRenderer>();
        SceneObject& spot = rig.h.scene.CreateObject("TextSpot", &object);
        spot.GetTransform().SetLocalPosition({0, 2, 0});
        wall.floatingTextpos = &spot.GetTransform();
        wall.gemsAmount = gems;
        return wall;
    }

    // A free body tagged `tag` at z = 0 on the walls' line, sliding along +Z at `speed`.
    RigidBody& Launch(const std::string& tag, float speed) {
        Scene::BuildScope build(rig.h.scene);
        BoxCollider& box = rig.AddBox("Body" + tag, {kLane, 0.5f, 0}, {1, 1, 1}, tag, false);
        auto& body = box.Owner().AddComponent<RigidBody>();
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, speed});
        return body;
    }

    // The gem texts floating up now (hidden copies are readied in advance or done rising).
    std::vector<const SceneObject*> ShownGemTexts() const {
        std::vector<const SceneObject*> shown;
        for (const SceneObject* copy : rig.game->trash->Owner().Children()) {
            if (copy->ActiveSelf() && copy->Name().rfind("FloatingDiamand", 0) == 0) shown.push_back(copy);
        }
        return shown;
    }

    // What the gem texts floating up now read.
    std::vector<std::string> GemTexts() const {
        std::vector<std::string> texts;
        for (const SceneObject* copy : ShownGemTexts()) {
            const auto* text = copy->GetComponent<FloatingText>();
            texts.push_back(text->tFloatingText->GetText());
            EXPECT_FLOAT_EQ(text->GetTransform().LocalScale().x, BreakableWall::kFloatingTextSize);
        }
        return texts;
    }

    TrackRig rig{HeroType::HeroFlash};
    std::vector<std::unique_ptr<Material>> materials_;
};

TEST_F(BreakableWallTest, TheBossThroughTwoWallsPaysBothOnceEach) {
    BreakableWall& first = PlaceWall("WallA", 3, 7);
    BreakableWall& second = PlaceWall("WallB", 6, 12);
    rig.Play();
    rig.runner->isMoving = false;
    const int gemsBefore = rig.player->gems;
    // The debris look like the wall they come from.
    EXPECT_EQ(first.ps->Owner().GetComponent<ParticleSystemRenderer>()->GetSharedMaterial(),
              first.mr->GetSharedMaterial());

    RigidBody& boss = Launch("Enemy", 10);
    rig.Run(1);
    ASSERT_GT(boss.Position().z, 7);
    for (BreakableWall* wall : {&first, &second}) {
        EXPECT_TRUE(wall->isTriggred()) << wall->Owner().Name();
        EXPECT_FALSE(wall->mr->Enabled()) << wall->Owner().Name();
        EXPECT_TRUE(wall->ps->IsPlaying()) << wall->Owner().Name();
    }
    EXPECT_EQ(rig.player->gems, gemsBefore + 19);
    EXPECT_EQ(GemTexts(), (std::vector<std::string>{"+7", "+12"}));
    const std::vector<const SceneObject*> paidTexts = ShownGemTexts();

    // Knocked back through both: nothing more is paid, and no new text floats up.
    boss.SetVelocity({0, 0, -10});
    for (int step = 0; step < 10; ++step) {
        rig.Run(0.1f);
        for (const SceneObject* text : ShownGemTexts()) {
            EXPECT_NE(std::find(paidTexts.begin(), paidTexts.end(), text), paidTexts.end()) << "step " << step;
        }
    }
    ASSERT_LT(boss.Position().z, 2);
    EXPECT_EQ(rig.player->gems, gemsBefore + 19);
    EXPECT_EQ(rig.h.Errors(), 0);
}

TEST_F(BreakableWallTest, AnythingButTheBossLeavesTheWallStanding) {
    BreakableWall& wall = PlaceWall("Wall", 3, 7);
    rig.Play();
    rig.runner->isMoving = false;
    const int gemsBefore = rig.player->gems;

    Launch("Untagged", 10);
    rig.Run(1);
    EXPECT_FALSE(wall.isTriggred());
    EXPECT_TRUE(wall.mr->Enabled());
    EXPECT_FALSE(wall.ps->IsPlaying());
    EXPECT_EQ(rig.player->gems, gemsBefore);
    EXPECT_TRUE(GemTexts().empty());
    EXPECT_EQ(rig.h.Errors(), 0);
}

}  // namespace
}  // namespace evo::test
