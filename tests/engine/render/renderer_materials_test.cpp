// Renderers read their own material copies but share what is assigned to them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace evo {
namespace {

constexpr Color kMaterialRed{1, 0, 0, 1};
constexpr Color kMaterialBlue{0, 0, 1, 1};

// Two renderers start out on one shared material. The first GetMaterial call on a renderer swaps
// its slot to a private copy that it owns, while GetSharedMaterial reads the slot without copying.
class RenderRendererMaterials : public ::testing::Test {
protected:
    RenderRendererMaterials() {
        shared.SetName("Ground");
        a.SetSharedMaterial(&shared);
        b.SetSharedMaterial(&shared);
    }

    Scene scene;
    RenderSystem& system = scene.AddSystem<RenderSystem>();
    // Belongs to the fixture, not to the renderers. They may free the copies they made, but this
    // one has to survive their reassignment and destruction.
    Material shared;
    // A reference to a component the scene owns, so it must come after scene and goes stale once
    // its object is destroyed.
    MeshRenderer& a = scene.CreateObject("A").AddComponent<MeshRenderer>();
    MeshRenderer& b = scene.CreateObject("B").AddComponent<MeshRenderer>();
};

TEST_F(RenderRendererMaterials, EditingOwnCopyLeavesSharedAndOtherRenderersAlone) {
    Ref<Material> own = a.GetMaterial();
    own->SetColor(kMaterialRed);

    EXPECT_NE(own.Get(), &shared);
    EXPECT_EQ(own->Name(), "Ground (Copy)");
    EXPECT_EQ(a.GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(a.GetSharedMaterial(), own) << "the slot now holds the copy";
    EXPECT_EQ(shared.GetColor(), Color::White());
    EXPECT_EQ(b.GetSharedMaterial().Get(), &shared);
    // This copy of b's is made after the edit to a's and is still white, which shows that the edit
    // did not reach the shared source.
    EXPECT_EQ(b.GetMaterial()->GetColor(), Color::White());
}

TEST_F(RenderRendererMaterials, EditingSharedShowsOnEverySharerNotOnCopies) {
    // Has to come before the edits below, since a copy made later would start from the blue
    // material.
    Ref<Material> own = a.GetMaterial();
    shared.SetColor(kMaterialBlue);
    shared.EnableKeyword("_EMISSION");

    EXPECT_EQ(b.GetSharedMaterial()->GetColor(), kMaterialBlue);
    EXPECT_TRUE(b.GetSharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(own->GetColor(), Color::White()) << "a copy was taken before the edit";
}

TEST_F(RenderRendererMaterials, AssigningSharedFreesTheCopyAndTheNextReadCopiesTheNewOne) {
    Ref<Material> oldCopy = a.GetMaterial();
    Material dark;
    dark.SetColor(kMaterialBlue);

    a.SetSharedMaterial(&dark);
    // A Ref to a freed material compares equal to null instead of dangling, which is how these
    // tests see that a copy is gone.
    EXPECT_EQ(oldCopy, nullptr);
    EXPECT_EQ(a.GetSharedMaterial().Get(), &dark);

    Ref<Material> copy = a.GetMaterial();
    EXPECT_NE(copy.Get(), &dark);
    EXPECT_EQ(copy->GetColor(), kMaterialBlue);
    copy->SetColor(kMaterialRed);
    EXPECT_EQ(dark.GetColor(), kMaterialBlue);
}

TEST_F(RenderRendererMaterials, HandingOnACopySharesItUntilTheReceiverReadsItsOwn) {
    auto& particles = scene.CreateObject("Debris").AddComponent<ParticleSystemRenderer>();
    // Assigning another renderer's copy makes it an ordinary shared material for the receiver.
    // Ownership stays with a, so a's GetMaterial below returns the same object and does not copy
    // again.
    particles.SetSharedMaterial(a.GetMaterial());

    a.GetMaterial()->SetColor(kMaterialRed);
    EXPECT_EQ(particles.GetSharedMaterial()->GetColor(), kMaterialRed);

    // The slot holds a's copy, which is not this renderer's own, so the read makes a new one.
    Ref<Material> own = particles.GetMaterial();
    EXPECT_NE(own, a.GetMaterial());
    own->SetColor(kMaterialBlue);
    EXPECT_EQ(a.GetMaterial()->GetColor(), kMaterialRed);
}

TEST_F(RenderRendererMaterials, EverySlotIsCopiedAndEmptySlotsStayEmpty) {
    Material second;
    a.SetSharedMaterials({&shared, nullptr, &second});
    // One call copies each filled slot. Null slots keep their place, so indices still match those
    // that were assigned.
    const auto& materials = a.Materials();

    ASSERT_EQ(materials.size(), 3u);
    EXPECT_NE(materials[0].Get(), &shared);
    EXPECT_EQ(materials[1], nullptr);
    EXPECT_NE(materials[2].Get(), &second);
    EXPECT_NE(materials[2], nullptr);
    EXPECT_EQ(a.SharedMaterials(), materials);
}

TEST_F(RenderRendererMaterials, ReorderingSlotsKeepsTheCopiesThatStay) {
    Material second;
    a.SetSharedMaterials({&shared, &second});
    // Taken as a separate list, so the handles keep their original order whatever the assignment
    // below does to the renderer's slots.
    const std::vector<Ref<Material>> copies = a.Materials();

    // A copy is freed only when it leaves the list. Here both remain, in swapped slots, so neither
    // may be freed or copied again.
    a.SetSharedMaterials({copies[1], copies[0]});
    EXPECT_NE(copies[0], nullptr);
    EXPECT_NE(copies[1], nullptr);
    EXPECT_EQ(a.GetMaterial(), copies[1]) << "a moved copy is still this renderer's own";
}

TEST_F(RenderRendererMaterials, DestroyingTheRendererFreesItsCopies) {
    Ref<Material> own = a.GetMaterial();
    scene.Destroy(a.Owner());
    // The scene gets one frame to finish the destruction before the handle is checked.
    scene.Tick(1 / 60.f);
    EXPECT_EQ(own, nullptr);
    EXPECT_EQ(b.GetSharedMaterial().Get(), &shared);
}

TEST_F(RenderRendererMaterials, NoSlotGivesNoneAndUsingItIsACheckedError) {
    auto& empty = scene.CreateObject("Empty").AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(empty.GetMaterial(), nullptr);
    EXPECT_TRUE(empty.Materials().empty());
    // Using a null Ref throws, so a renderer without materials gives a catchable error.
    EXPECT_THROW(empty.GetMaterial()->SetColor(kMaterialRed), DeadReferenceError);
}

TEST_F(RenderRendererMaterials, OnlyLiveRenderersAreListedForDrawing) {
    auto listed = [&](Renderer& r) { return std::ranges::find(system.Renderers(), Ref<Renderer>(&r)) != system.Renderers().end(); };
    EXPECT_TRUE(listed(a));

    a.SetEnabled(false);
    // The second way off the list: disabling takes out the component alone, deactivating takes out
    // the whole object.
    b.Owner().SetActive(false);
    EXPECT_FALSE(listed(a));
    EXPECT_FALSE(listed(b));

    a.SetEnabled(true);
    EXPECT_TRUE(listed(a));
    scene.Destroy(a.Owner());
    scene.Tick(1 / 60.f);
    // Empty because a is destroyed and b's object is still inactive.
    EXPECT_TRUE(system.Renderers().empty());
}

}  // namespace
}  // namespace evo
