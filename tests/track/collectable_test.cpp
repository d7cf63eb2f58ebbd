#include "track/collectable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "tests/track/toolkit_scene.h"

namespace evo::test {
namespace {

// A collectable at (0, 1, 0) with its own renderer, one effect look shown and
// one hidden, and two hidden cubes; `setUp` sets its fields before its first frame.
struct CollectableFixture {
    explicit CollectableFixture(const std::function<void(Collectable&)>& setUp) {
        Scene::BuildScope build(t.h.scene);
        SceneObject& object = t.h.scene.CreateObject("Collectable");
        object.GetTransform().SetPosition({0, 1, 0});
        ownRenderer = &object.AddComponent<MeshRenderer>();
        collectable = &object.AddComponent<Collectable>();
        for (bool shown : {true, false}) {
            SceneObject& look = t.h.scene.CreateObject("Vfx", &object);
            look.SetActive(shown);
            collectable->allVFX.push_back(&look);
        }
        for (int i = 0; i < 2; ++i) {
            SceneObject& cube = t.h.scene.CreateObject("Cube", &object);
            cube.SetActive(false);
            cube.AddComponent<MeshRenderer>().SetEnabled(false);
            collectable->allCubes.push_back(&cube);
        }
        setUp(*collectable);
    }

    ToolkitScene t;
    Collectable* collectable = nullptr;
    MeshRenderer* ownRenderer = nullptr;
};

TEST(CollectableTest, CubeModeShowsOnlyTheCubesElseTheLooksKeepTheirState) {
    for (bool cubeMode : {true, false}) {
        CollectableFixture f([cubeMode](Collectable& c) { c.cubeMode = cubeMode; });
        f.t.h.Step();
        const Collectable& c = *f.collectable;
        EXPECT_EQ(c.allVFX[0]->ActiveSelf(), !cubeMode) << cubeMode;
        EXPECT_FALSE(c.allVFX[1]->ActiveSelf()) << cubeMode;
        for (const Ref<SceneObject>& cube : c.allCubes) {
            EXPECT_EQ(cube->ActiveSelf(), cubeMode) << cubeMode;
            EXPECT_EQ(cube->GetComponent<MeshRenderer>()->Enabled(), cubeMode) << cubeMode;
        }
        EXPECT_FALSE(f.ownRenderer->Enabled()) << cubeMode;
        EXPECT_EQ(f.t.h.Errors(), 0);
    }
}

TEST(CollectableTest, BobsUpAndBackEndlesslyAndSpinsAtItsSpeedInGameTime) {
    CollectableFixture f([](Collectable& c) {
        c.canFloat = true;
        c.floatAltitude = 2;
        c.floatDuartion = 1;
        c.canRotate = true;
        c.rotationSpeed = 90;
    });
    f.t.h.Step();
    const Transform& t = f.collectable->GetTransform();
    // Heights along two full round trips: linear legs of one second each.
    const float heights[] = {2, 3, 2, 1, 2, 3, 2, 1};
    for (float expected : heights) {
        f.t.h.StepSeconds(0.5f);
        EXPECT_NEAR(t.Position().y, expected, 0.05f);
    }
    // Four seconds of game time at 90 degrees per second: a whole number of turns.
    EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), Quat(1, 0, 0, 0))), 1, 1e-3f);

    // Half time scale: half a second of frames turns it by 22.5 degrees, not 45
    // (on top of the first frame's 1.5).
    f.t.h.scene.Clock().SetTimeScale(0.5f);
    f.t.h.StepSeconds(0.5f);
    EXPECT_NEAR(t.EulerAngles().y, 1.5f + 22.5f, 0.5f);
    EXPECT_EQ(f.t.h.Errors(), 0);
}

TEST(CollectableTest, HeroBonusShowsExactlyTheLookOfTheHeroKind) {
    CollectableFixture f([](Collectable&) {});
    std::vector<SceneObject*> looks;
    for (int i = 0; i < 8; ++i) {
        SceneObject& look = f.t.h.scene.CreateObject("Look", &f.collectable->Owner());
        f.collectable->specificHeroBonus.push_back(&look);
        looks.push_back(&look);
    }
    for (HeroType kind : {HeroType::HeroSilverSurfer, HeroType::HeroHulk}) {
        f.collectable->SetUpSpecificHeroBonus(kind);
        for (std::size_t i = 0; i < looks.size(); ++i) {
            EXPECT_EQ(looks[i]->ActiveSelf(), i == static_cast<std::size_t>(kind)) << i;
        }
    }
    // A kind past the end of the list is a checked error, not an out-of-range read.
    f.collectable->specificHeroBonus.resize(7);
    EXPECT_ANY_THROW(f.collectable->SetUpSpecificHeroBonus(HeroType::HeroSilverSurfer));
}

}  // namespace
}  // namespace evo::test
