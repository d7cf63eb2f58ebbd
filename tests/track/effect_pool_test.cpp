/*
 * Checks that VfxManager plays effects from copies it uses again: a finished copy is taken instead
 * of creating an object, and must then look and behave like a new one. The fixture registers a
 * short particle burst as a toolkit prefab. Tests spawn copies, mostly under the game's trash,
 * step time past the effect's end, spawn again and compare object identity and the scene's object
 * count. The last two tests replace the trash as a level rebuild does and count the hidden copies
 * that ReadyCopies puts in the new one.
 */
#include "track/effect_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/render_system.h"
#include "engine/ui/text_label.h"
#include "tests/track/toolkit_scene.h"
#include "track/floating_text.h"

namespace evo::test {
namespace {

// Time by which a whole burst is over: the fixture gives half to the emission and half to the
// particle lifetime, 0.1 s each, so even a particle born at the very end is gone at 0.2 s. Tests
// wait twice as long to be clearly past it.
constexpr float kEffectSeconds = 0.2f;

class EffectPoolTest : public ::testing::Test {
protected:
    EffectPoolTest() {
        t.h.scene.AddSystem<RenderSystem>();
        ParticleSystem& burst = effect.AddComponent<ParticleSystem>();
        // A looping burst would keep playing, and the wait for its end in the tests would never be
        // met.
        burst.Main().looping = false;
        burst.Main().duration = kEffectSeconds / 2;
        burst.Main().startLifetime = kEffectSeconds / 2;
        burst.Main().startColor = {0.5f, 0.5f, 0.5f, 0.8f};
        burst.Emission().bursts = {ParticleBurst{.count = 5}};
        t.vfx->prefabs = {{"Burst", &effect}};
    }

    // The effect's copy as a gem pickup spawns it.
    SceneObject& PlayBurst(const Vec3& at) {
        t.vfx->GetNPlayVfx("Burst", at, kNoTurn, 2);
        // Holds only because a played copy, new or reused, goes to the end of the trash.
        return *t.TrashChildren().back();
    }

    // What a level rebuild does: a new trash, then copies readied in it.
    void Rebuild() {
        // ReadyCopies has to come after the switch so that its copies land in the new trash; the
        // frame at the end runs before the tests look for what is left of the old one.
        t.h.scene.Destroy(t.game->trash->Owner());
        t.game->trash = &t.h.scene.CreateObject("Trash").GetTransform();
        t.vfx->ReadyCopies();
        t.h.Step();
    }

    ToolkitScene t;
    // Must stay below `t`, since it is made from it and members are initialized in declaration
    // order.
    SceneObject& effect = t.Template("Burst");
};

TEST_F(EffectPoolTest, AFinishedEffectIsPlayedAgainLikeANewCopy) {
    SceneObject& first = PlayBurst({1, 0, 0});
    PlayBurst({9, 0, 0});  // a second one at the same time, after it in the trash
    t.h.Step();
    ASSERT_GT(first.GetComponent<ParticleSystem>()->ParticleCount(), 0u);
    t.h.StepSeconds(kEffectSeconds * 2);
    ASSERT_FALSE(first.GetComponent<ParticleSystem>()->IsPlaying());
    const std::size_t objects = t.h.scene.ObjectCount();

    // Both copies have ended by now. The first one stood before the second, so getting it back
    // from the end of the list shows that reuse also moved it.
    SceneObject& again = PlayBurst({5, 6, 7});

    EXPECT_EQ(&again, &first) << "the finished copy is reused";
    EXPECT_EQ(t.h.scene.ObjectCount(), objects);
    EXPECT_EQ(t.TrashChildren().size(), 2u);
    EXPECT_EQ(t.TrashChildren().back(), &again) << "it goes where a new copy would";
    EXPECT_NEAR(glm::distance(again.GetTransform().Position(), Vec3(5, 6, 7)), 0, 1e-4f);
    EXPECT_EQ(again.GetTransform().LocalScale(), Vec3(2));
    ParticleSystem& replayed = *again.GetComponent<ParticleSystem>();
    EXPECT_TRUE(replayed.IsPlaying());
    // The burst is emitted by the simulation, so a frame has to pass before its particles can be
    // counted.
    t.h.Step();
    EXPECT_EQ(replayed.ParticleCount(), 5u) << "its burst fires again";
}

TEST_F(EffectPoolTest, AnEffectSpawnedTwiceAtOnceGetsTwoCopies) {
    // No frame passes between the two spawns: the first copy has only just started and must not be
    // mistaken for a finished one.
    SceneObject& first = PlayBurst({0, 0, 0});
    SceneObject& second = PlayBurst({0, 0, 0});
    EXPECT_NE(&first, &second);
    EXPECT_EQ(t.TrashChildren().size(), 2u);
}

TEST_F(EffectPoolTest, AReusedCopyDropsAnEarlierTint) {
    // Same template and same parent as PlayBurst uses, so the next burst can pick up this very
    // copy with its red start colour.
    SceneObject& tinted =
        t.vfx->PlayVfxWithColorGM(effect, {0, 0, 0}, kNoTurn, 1, {1, 0, 0, 1}, *t.game->trash);
    t.h.StepSeconds(kEffectSeconds * 2);
    SceneObject& plain = PlayBurst({0, 0, 0});
    ASSERT_EQ(&plain, &tinted);
    EXPECT_EQ(plain.GetComponent<ParticleSystem>()->Main().startColor, (Color{0.5f, 0.5f, 0.5f, 0.8f}));
}

TEST_F(EffectPoolTest, AReusedFloatingTextShowsItsNewValueAndRisesAgain) {
    SceneObject& floating = t.Template("FloatingText");
    auto& label = floating.AddComponent<TextLabel>();
    auto& script = floating.AddComponent<FloatingText>();
    // This points at the template's label, while the checks below read the label on the copy, so
    // they also need the copy's script to write to its own label.
    script.tFloatingText = &label;
    script.floatCoeff = 1;
    Transform& anchor = t.h.scene.CreateObject("Anchor").GetTransform();

    SceneObject& first = t.vfx->PlayCopy(floating, {0, 0, 0}, kNoTurn, anchor);
    first.GetComponent<FloatingText>()->SetTextValue("+1");
    t.h.StepSeconds(1.1f);
    ASSERT_FALSE(first.ActiveSelf());

    SceneObject& again = t.vfx->PlayCopy(floating, {0, 4, 0}, kNoTurn, anchor);
    again.GetComponent<FloatingText>()->SetTextValue("+2");
    ASSERT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveSelf());
    const TextLabel& shown = *again.GetComponent<TextLabel>();
    EXPECT_EQ(shown.GetText(), "+2");
    EXPECT_EQ(shown.GetColor().a, 1) << "the last fade is undone";
    t.h.StepSeconds(0.5f);
    // It restarts from y = 4 and climbs one unit per second: 4 + 0.5 = 4.5.
    EXPECT_NEAR(again.GetTransform().Position().y, 4.5f, 0.1f) << "the rise starts again from the new place";
    t.h.StepSeconds(0.6f);
    EXPECT_FALSE(again.ActiveSelf());
}

TEST_F(EffectPoolTest, ARebuildReadiesHiddenCopiesInTheNewTrashAndTheOldOnesGoWithTheOldTrash) {
    // Deliberately above the standard stock, so that the count after the rebuild can only come
    // from the peak use and not from the constant.
    constexpr std::size_t kInUse = VfxManager::kReadyPerTemplate + 2;
    std::vector<Ref<SceneObject>> gone;
    for (std::size_t i = 0; i < kInUse; ++i) gone.emplace_back(&PlayBurst({0, 0, 0}));
    Rebuild();

    for (const Ref<SceneObject>& copy : gone) EXPECT_EQ(copy, nullptr);
    const auto readied = t.TrashChildren();
    ASSERT_EQ(readied.size(), kInUse) << "as many as were in use at once";
    for (const SceneObject* copy : readied) EXPECT_FALSE(copy->ActiveSelf());

    const std::size_t objects = t.h.scene.ObjectCount();
    for (std::size_t i = 0; i < kInUse; ++i) PlayBurst({0, 0, 0});
    EXPECT_EQ(t.h.scene.ObjectCount(), objects) << "the level's spawns make no new objects";
    for (const SceneObject* copy : t.TrashChildren()) EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(EffectPoolTest, TheFirstRebuildReadiesEveryToolkitTemplateBeforeItIsEverPlayed) {
    Rebuild();

    const auto readied = t.TrashChildren();
    // Nothing has been played yet, so the template is known only from the manager's prefab list,
    // where the burst is the single entry.
    ASSERT_EQ(readied.size(), VfxManager::kReadyPerTemplate);
    for (const SceneObject* copy : readied) EXPECT_FALSE(copy->ActiveSelf());
    const std::size_t objects = t.h.scene.ObjectCount();
    for (std::size_t i = 0; i < VfxManager::kReadyPerTemplate; ++i) PlayBurst({0, 0, 0});
    EXPECT_EQ(t.h.scene.ObjectCount(), objects) << "no new copy for a template seen for the first time";
    t.h.Step();
    EXPECT_EQ(t.TrashChildren().back()->GetComponent<ParticleSystem>()->ParticleCount(), 5u);
}

}  // namespace
}  // namespace evo::test
