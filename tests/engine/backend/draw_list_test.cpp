/*
 * Checks how materials and renderers become the batches that get drawn. The SurfaceStyle case
 * reads a material's shading, emission and blending on its own; the DrawList cases fill a scene,
 * step it and build a list from the camera's view. A batch names a run of the shared instance
 * array by its first index and count, so the tests follow those runs to check grouping and order.
 * Changes to the scene are followed by another Step and a new build before they are checked.
 */
#include <gtest/gtest.h>

#include "engine/backend/gles3/draw_list.h"
#include "engine/render/glb_reader.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/backend/fixture_scene.h"
#include "tests/engine/render/glb_edit.h"

namespace evo {
namespace {

using test::PresentScene;


// Builds the list for the fixture's camera as a frame would, with neither skin palettes nor coarse
// meshes. Tests that need either call Build themselves.
DrawList BuildFor(PresentScene& f) {
    const Camera& camera = *f.camera;
    const Mat4 vp = camera.ProjectionMatrix(test::kFixtureScreen.x / test::kFixtureScreen.y) * camera.ViewMatrix();
    DrawList list;
    list.Build(f.render, vp, camera.GetTransform().Position(), camera.GetTransform().Forward(), nullptr);
    return list;
}

TEST(SurfaceStyle, ReadsShadingEmissionAndBlendFromTheMaterial) {
    struct Case {
        const char* shader;
        const char* surfaceTag;
        Shading shading;
    };
    const Case cases[] = {{"Lit", "", Shading::Lit},           {"Unlit/Color", "", Shading::Unlit},
                          {"Custom/Water", "", Shading::Water}, {"Lit", "Lava", Shading::Lava},
                          {"LavaFlow", "", Shading::Lava},      {"Lit", "Water", Shading::Water}};
    // The table also settles which source wins: a "Lit" shader tagged "Lava" is shaded as lava, so
    // the tag overrides the shader's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        Material m;
        m.SetShader(c.shader);
        m.SetOverrideTag(kSurfaceTag, c.surfaceTag);
        EXPECT_EQ(StyleOf(m).shading, c.shading);
    }
    Material glow;
    glow.SetColor(kEmissionColorProperty, {1, 0.5f, 0, 1});
    EXPECT_EQ(StyleOf(glow).emission, Color::Black());  // emission counts only with its keyword
    glow.EnableKeyword(kEmissionKeyword);
    EXPECT_EQ(StyleOf(glow).emission, (Color{1, 0.5f, 0, 1}));

    Material fade;  // the game's fade mode
    fade.SetOverrideTag("RenderType", "Transparent");
    // The blend factors are set as plain numbers here; 5 and 10 together must be read as
    // kAlphaBlend.
    fade.SetInt("_SrcBlend", 5);
    fade.SetInt("_DstBlend", 10);
    fade.SetInt("_ZWrite", 0);
    const SurfaceStyle s = StyleOf(fade);
    EXPECT_TRUE(s.transparent);
    EXPECT_EQ(s.blend, kAlphaBlend);
}

TEST(DrawList, AMapOfManyRenderersDrawsInFewInstancedBatches) {
    PresentScene f(test::kFixtureScreen);
    f.BuildMap(300);
    f.Step();
    const DrawList list = BuildFor(f);
    // Over 100 instances in at most 40 batches means more than 2.5 copies a batch on average,
    // which fails if each renderer gets its own.
    ASSERT_GT(list.Instances().size(), 100u);
    EXPECT_LE(list.Batches().size(), 40u);
    std::size_t instances = 0;
    bool seenTransparent = false;
    for (const MeshBatch& b : list.Batches()) {
        instances += b.count;
        // Opaque first, transparent after.
        if (b.transparent) seenTransparent = true;
        EXPECT_TRUE(b.transparent || !seenTransparent);
    }
    // The batch counts must add up to the whole array, so a dropped instance or a run counted
    // twice shows here.
    EXPECT_EQ(instances, list.Instances().size());
}

TEST(DrawList, TransparentDrawsGoBackToFrontAndEditsShowNextFrame) {
    PresentScene f(test::kFixtureScreen);
    f.BuildShowcase();
    Material& glass = f.MakeMaterial({1, 1, 1, 0.5f});
    glass.SetRenderQueue(kRenderQueueTransparent);
    // Created in neither rising nor falling order, so the 6, 3, 1 expected below can only come
    // from sorting by depth.
    for (float z : {1.0f, 6.0f, 3.0f}) {
        SceneObject& o = f.scene.CreateObject("Glass");
        o.GetTransform().SetPosition({0, 1, z});
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMesh(&PrimitiveMesh(PrimitiveType::Sphere));
        r.SetSharedMaterial(&glass);
    }
    f.Step();
    DrawList list = BuildFor(f);
    std::vector<float> order;
    for (const MeshBatch& b : list.Batches()) {
        if (!b.transparent) continue;
        // Column 3 of the model matrix is the object's position, which gives the depth of each
        // copy in the order it is drawn.
        for (std::uint32_t i = 0; i < b.count; ++i) order.push_back(list.Instances()[b.first + i].model[3].z);
    }
    EXPECT_EQ(order, (std::vector<float>{6, 3, 1}));

    // The renderer reads the model each frame: a colour set now is what it draws.
    f.redBox->GetMaterial()->SetColor({0, 0, 1, 1});
    f.greenSphere->Owner().SetActive(false);
    // Behind the camera: left out, not drawn.
    f.scene.Find("Ground")->GetTransform().SetPosition({0, 0, -30});
    f.Step();
    list = BuildFor(f);
    // Only the ground counts as culled. The deactivated sphere is left out before that and doesn't
    // add to the number.
    EXPECT_EQ(list.Culled(), 1u);
    bool blueBox = false, sphere = false;
    for (const MeshInstance& i : list.Instances()) {
        blueBox |= i.color == Color{0, 0, 1, 1};
        sphere |= i.model[3].x == -2.5f;
    }
    EXPECT_TRUE(blueBox);
    EXPECT_FALSE(sphere);
}

TEST(DrawList, OpaqueCopiesRunFrontToBackAndMirroredOnesBatchApart) {
    PresentScene f(test::kFixtureScreen);
    f.BuildShowcase();
    Material& stone = f.MakeMaterial({0.4f, 0.4f, 0.4f, 1});
    // A negative scale on one axis turns the triangles' winding round, so the mirrored copies need
    // the opposite front face and can't share a batch with the plain ones. Six objects thus give
    // two batches of three.
    for (const Vec3 scale : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}}) {
        for (float z : {9.0f, 2.0f, 5.0f}) {
            SceneObject& o = f.scene.CreateObject("Stone");
            o.GetTransform().SetPosition({4, 0, z});
            o.GetTransform().SetLocalScale(scale);
            auto& r = o.AddComponent<MeshRenderer>();
            r.SetMesh(&PrimitiveMesh(PrimitiveType::Cylinder));
            r.SetSharedMaterial(&stone);
        }
    }
    f.Step();
    const DrawList list = BuildFor(f);
    int batches = 0;
    for (const MeshBatch& b : list.Batches()) {
        if (b.mesh != &PrimitiveMesh(PrimitiveType::Cylinder)) continue;
        ++batches;
        std::vector<float> order;
        for (std::uint32_t i = 0; i < b.count; ++i) {
            const Mat4& model = list.Instances()[b.first + i].model;
            // The objects aren't rotated, so the first entry of the matrix is the x scale itself,
            // and its sign tells which set the copy belongs to.
            EXPECT_EQ(model[0].x < 0, b.mirrored);
            order.push_back(model[3].z);
        }
        EXPECT_EQ(order, (std::vector<float>{2, 5, 9})) << (b.mirrored ? "mirrored" : "plain");
    }
    EXPECT_EQ(batches, 2);
}

TEST(DrawList, OnlyCharactersLargeOnScreenAreMarkedForTheirOutline) {
    const std::unique_ptr<Model> bar =
        ReadGlb("bent_bar.glb", test::ReadBytes(EVO_SOURCE_DIR "/tests/engine/render/fixtures/bent_bar.glb"));
    // The bar is three units tall: a fifth of the view's height at 10 units, a 200th at 400.
    for (const auto& [distance, large] : {std::pair{10.0f, true}, std::pair{400.0f, false}}) {
        SCOPED_TRACE(distance);
        test::PresentScene f(test::kFixtureScreen);
        const Vec3 ahead = f.AddFarSeeingCamera(distance);
        SceneObject& body = f.scene.CreateObject("Bar");
        body.GetTransform().SetPosition(ahead);
        body.AddComponent<SkinnedMeshRenderer>().SetModel(bar.get());
        f.Step();

        SkinPalettes skins;
        // Filled after the step and before the build, which takes the palettes for skinned bodies
        // from here.
        skins.Update(f.render);
        const Camera& camera = *f.camera;
        const Mat4 vp = camera.ProjectionMatrix(test::kFixtureScreen.x / test::kFixtureScreen.y) * camera.ViewMatrix();
        DrawList list;
        list.Build(f.render, vp, camera.GetTransform().Position(), camera.GetTransform().Forward(), nullptr, &skins);
        // Stops the case unless there is exactly one batch, as the lines below read the front one.
        ASSERT_EQ(list.Batches().size(), 1u);
        // A palette on the batch shows the bar was drawn as a skinned body, so a false `large` at
        // 400 units comes from its size and not from being taken for a rigid mesh.
        ASSERT_NE(list.Batches().front().palette, nullptr);
        EXPECT_EQ(list.Batches().front().large, large);
    }
}

}  // namespace
}  // namespace evo
