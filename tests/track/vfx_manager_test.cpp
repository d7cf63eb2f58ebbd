/*
 * Checks how the effects toolkit finds its records by key, where and how it places copies of
 * templates, and how it tints them. The tests fill the toolkit's record lists by hand in a small
 * scene, then look at the children of the trash container, of a chosen parent or of the map.
 * Templates sit under an inactive root, so a copy is active only because it gets another parent.
 */
#include "track/vfx_manager.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "tests/track/toolkit_scene.h"

namespace evo::test {
namespace {


// The scene is built anew for each test, so records added by one test are not seen by the next.
class VfxManagerTest : public ::testing::Test {
protected:
    ToolkitScene t;
};

// Duplicate keys are allowed and the earlier record wins. A null sprite under a known key is
// returned as null; a missing key throws instead.
TEST_F(VfxManagerTest, LookupsReturnTheFirstRecordOfAKeyAndRefuseAMissingOne) {
    SceneObject& first = t.Template("First");
    SceneObject& second = t.Template("Second");
    t.vfx->prefabs = {{"Boom", &first}, {"Boom", &second}};
    t.vfx->colors = {{"ColorHeroHulk", {0, 1, 0, 1}}, {"ColorHeroHulk", {1, 0, 0, 1}}};
    t.vfx->sprites = {{"SpriteHeroFlash", nullptr}};

    EXPECT_EQ(&t.vfx->GetPrefab("Boom"), &first);
    EXPECT_EQ(t.vfx->GetColor("ColorHeroHulk"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(t.vfx->GetSprite("SpriteHeroFlash"), nullptr);
    // Keys are exact: case and spacing count.
    EXPECT_THROW(t.vfx->GetPrefab("boom"), ContentError);
    EXPECT_THROW(t.vfx->GetColor("ColorHeroIronMan"), ContentError);
    EXPECT_THROW(t.vfx->GetSprite("SpriteHeroHulk "), ContentError);
}

// The lookup must fail before anything is copied, or a stray object would be left under trash.
TEST_F(VfxManagerTest, AMissingKeySpawnsNothing) {
    EXPECT_THROW(t.vfx->GetNPlayVfx("GemExplosion", {0, 0, 0}, kNoTurn, 2), ContentError);
    EXPECT_TRUE(t.TrashChildren().empty());
}

TEST_F(VfxManagerTest, PlayVfxPutsAScaledCopyUnderTrashAtTheWorldPose) {
    t.vfx->prefabs = {{"GemExplosion", &t.Template("Gem burst")}};
    // Moving the container away from the origin tells world placement from local placement: a copy
    // placed locally would end up at x = 101 and not at 1.
    t.game->trash->SetPosition({100, 0, 0});
    const Quat turn = EulerToQuat({0, 90, 0});
    t.vfx->GetNPlayVfx("GemExplosion", {1, 2, 3}, turn, 2);

    const auto spawned = t.TrashChildren();
    ASSERT_EQ(spawned.size(), 1u);
    Transform& copy = spawned[0]->GetTransform();
    // The copy is named after the template object, not after the key it was found by.
    EXPECT_EQ(spawned[0]->Name(), "Gem burst");
    EXPECT_NEAR(glm::distance(copy.Position(), Vec3(1, 2, 3)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(copy.Rotation(), turn), 1, 1e-4f);
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    EXPECT_TRUE(spawned[0]->ActiveInHierarchy());
}

TEST_F(VfxManagerTest, TintedCopiesKeepEachParticleSystemsOwnAlpha) {
    SceneObject& effect = t.ParticleTemplate("Evolve", {1, 1, 1, 0.4f});
    SceneObject& child = t.h.scene.CreateObject("Sparks", &effect);
    child.AddComponent<ParticleSystem>().Main().startColor = {0.2f, 0.2f, 0.2f, 0.9f};
    SceneObject& parent = t.h.scene.CreateObject("Anchor");

    // The tint's alpha of 0 must be ignored. Root and child keep 0.4 and 0.9, so the effect does
    // not turn invisible.
    SceneObject& copy = t.vfx->PlayVfxWithColorGM(effect, {0, 0, 0}, kNoTurn, 1.5f, {1, 0, 0, 0}, parent.GetTransform());

    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vec3(1.5f));
    EXPECT_EQ(copy.GetComponent<ParticleSystem>()->Main().startColor, (Color{1, 0, 0, 0.4f}));
    EXPECT_EQ(copy.Find("Sparks")->GetComponent<ParticleSystem>()->Main().startColor, (Color{1, 0, 0, 0.9f}));
    // The template itself is left as it was.
    EXPECT_EQ(effect.GetComponent<ParticleSystem>()->Main().startColor, (Color{1, 1, 1, 0.4f}));
}

// A pure white start colour is left alone. Any other takes the tint's red, green and blue but
// keeps its own alpha: {0.5, 1, 1, 1} becomes {0, 0, 1, 1} although the tint's alpha is 0.5.
TEST_F(VfxManagerTest, SetColorAllLeavesWhiteStartsAndRecoloursEveryLifetimeKey) {
    struct Case {
        Color start;
        Color expectedStart;
    };
    const Color tint{0, 0, 1, 0.5f};
    for (const Case& c : {Case{{1, 1, 1, 0.3f}, {1, 1, 1, 0.3f}}, Case{{0.5f, 1, 1, 1}, {0, 0, 1, 1}}}) {
        SceneObject& effect = t.h.scene.CreateObject("Effect");
        effect.AddComponent<ParticleSystem>().Main().startColor = c.start;
        Gradient& lifetime = effect.GetComponent<ParticleSystem>()->ColorOverLifetime().color;
        lifetime.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 1, 0, 1}, 0.7f}};
        lifetime.alphaKeys = {{1, 0}, {0, 1}};

        VfxManager::SetColorAll(effect, tint);

        EXPECT_EQ(effect.GetComponent<ParticleSystem>()->Main().startColor, c.expectedStart);
        ASSERT_EQ(lifetime.colorKeys.size(), 2u);
        // Lifetime colour keys take the whole tint, alpha included, and keep their times. The
        // separate alpha keys are not touched, so the fade-out survives.
        EXPECT_EQ(lifetime.colorKeys[1].color, tint);
        EXPECT_FLOAT_EQ(lifetime.colorKeys[1].time, 0.7f);
        ASSERT_EQ(lifetime.alphaKeys.size(), 2u);
        EXPECT_FLOAT_EQ(lifetime.alphaKeys[1].alpha, 0);
    }
}

TEST_F(VfxManagerTest, DecorAlwaysLandsFiftyUnitsAheadOnTheMap) {
    SceneObject& decor = t.Template("Tree");
    // The position and scale passed here differ from the expected result on purpose: neither has
    // an effect on where the decor lands or how large it is.
    t.vfx->SpwanDecor(decor, {7, 8, 9}, EulerToQuat({0, 45, 0}), 3);

    ASSERT_EQ(t.game->map->Owner().ChildCount(), 1u);
    const Transform& copy = t.game->map->Owner().Child(0)->GetTransform();
    EXPECT_EQ(copy.LocalPosition(), Vec3(0, 0, 50));
    EXPECT_EQ(copy.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace evo::test
