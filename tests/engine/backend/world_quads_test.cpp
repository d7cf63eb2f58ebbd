#include <gtest/gtest.h>

#include "engine/backend/gles3/world_quads.h"
#include "engine/content/texture.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/ui/sprite.h"
#include "tests/engine/backend/fixture_font.h"
#include "tests/engine/backend/fixture_scene.h"

namespace evo {
namespace {

using test::PresentScene;

ViewFrame ViewOf(const Camera& camera) {
    const Transform& t = camera.GetTransform();
    return {t.Position(), t.Right(), t.Up(), t.Forward()};
}

TEST(WorldQuads, ParticlesAreCameraFacingQuadsInTheirColourTimesTheMaterial) {
    PresentScene f({540, 1170});
    f.BuildShowcase();
    Material& tint = f.MakeMaterial({1, 1, 1, 0.5f});
    f.puff->Owner().GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(&tint);
    f.Step(2);
    ASSERT_EQ(f.puff->ParticleCount(), 12u);
    const ViewFrame view = ViewOf(*f.camera);
    WorldQuads quads(test::FixtureFontAtlas());
    QuadBatch batch;
    quads.Build(f.render, view, batch);
    ASSERT_EQ(batch.QuadCount(), 12u);
    ASSERT_EQ(batch.Runs().size(), 1u);  // one draw for the whole system
    EXPECT_EQ(batch.Runs()[0].blend, kAlphaBlend);
    const auto& v = batch.Vertices();
    EXPECT_EQ(v[0].color, PresentScene::kYellow.WithAlpha(0.5f));
    // The quad spans the particle's size across the view, none of it along the view.
    const Vec3 across = v[2].position - v[0].position;
    EXPECT_NEAR(glm::dot(across, view.forward), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(across, view.right), 1.2f, 1e-4f);
    EXPECT_NEAR(glm::dot(across, view.up), 1.2f, 1e-4f);
    // Without a texture particles use the atlas's soft dot.
    EXPECT_EQ(v[0].uv, test::FixtureFontAtlas().DotUvMin());

    // A colour-over-lifetime gradient shows in the quads.
    f.puff->ColorOverLifetime().enabled = true;
    f.puff->ColorOverLifetime().color.colorKeys = {{{0, 0, 1, 1}, 0}, {{0, 0, 1, 1}, 1}};
    f.Step();
    batch.Clear();
    quads.Build(f.render, view, batch);
    EXPECT_NEAR(batch.Vertices()[0].color.r, 0, 1e-4f);
    EXPECT_NEAR(batch.Vertices()[0].color.b, PresentScene::kYellow.b, 1e-4f);  // times the start colour
}

TEST(WorldQuads, LinesRunTheirWidthAndColourAndSpritesTheirPicture) {
    PresentScene f({540, 1170});
    f.BuildShowcase();
    f.puff->Owner().SetActive(false);
    SceneObject& beam = f.scene.CreateObject("Beam");
    auto& line = beam.AddComponent<LineRenderer>();
    line.SetPositions({{0, 1, 0}, {0, 1, 4}, {0, 1, 8}});
    line.SetWidth(1, 0);
    line.SetColors({1, 0, 0, 1}, {0, 0, 1, 1});

    Texture picture(200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));
    Sprite logo;
    logo.SetTexture(&picture);
    logo.SetArea({{0, 0}, {200, 100}});
    SceneObject& portal = f.scene.CreateObject("Logo");
    portal.GetTransform().SetPosition({5, 2, 3});
    auto& sprite = portal.AddComponent<SpriteRenderer>();
    sprite.SetSprite(&logo);
    sprite.SetColor({0, 1, 0, 1});
    f.Step();

    WorldQuads quads(test::FixtureFontAtlas());
    QuadBatch batch;
    quads.Build(f.render, ViewOf(*f.camera), batch);
    ASSERT_EQ(batch.QuadCount(), 3u);  // the sprite, then two segments
    const auto& v = batch.Vertices();
    // 200 x 100 pixels at 100 to a unit, centred on the object.
    EXPECT_NEAR(glm::length(v[2].position - v[0].position), std::sqrt(5.0f), 1e-4f);
    EXPECT_NEAR(((v[0].position + v[2].position) * 0.5f).x, 5, 1e-4f);
    EXPECT_EQ(v[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(batch.Runs()[0].texture, picture.Handle());
    // The beam is 1 wide at its start, 0.5 halfway, red going blue.
    EXPECT_NEAR(glm::length(v[5].position - v[4].position), 1, 1e-4f);
    EXPECT_NEAR(glm::length(v[6].position - v[7].position), 0.5f, 1e-4f);
    EXPECT_EQ(v[4].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(v[10].color, (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace evo
