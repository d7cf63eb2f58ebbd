// A character (a lit skinned model) is drawn with a dark outline a pixel or two
// wide round its silhouette; other things are not: a rigid mesh, an unlit body,
// and a see-through body that writes no depth, whose hull would show through it.
// Each case draws the red bar of fixtures/make_bent_bar.py in front of the sky
// and looks just outside the edge the camera gives its near right corner.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/render/glb_reader.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/backend/fixture_scene.h"
#include "tests/engine/backend/offscreen_shot.h"
#include "tests/engine/render/glb_edit.h"

namespace evo {
namespace {

constexpr Vec2 kBarView = test::OffscreenShot::kScreen;
// The bar's half width (fixtures/make_bent_bar.py) and a height along its straight middle.
constexpr float kBarHalf = 0.1f, kBarMiddle = 1.2f;

struct BodyCase {
    const char* name;
    bool skinned;
    const char* shader;
    float alpha;
    bool depthWrite;
    bool outlined;
};

void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.name; }

class CharacterOutline : public ::testing::TestWithParam<BodyCase> {
protected:
    void SetUp() override {
        std::string error;
        shot_ = test::OffscreenShot::Open(error);
        if (!shot_) GTEST_SKIP() << "no display for GL tests (" << error << "); install xvfb with tools/setup.sh";
        const BodyCase& c = GetParam();
        Scene::BuildScope build(f_.scene);
        SceneObject& eye = f_.scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, kBarMiddle, -6});
        eye.GetTransform().LookAt({0, kBarMiddle, 0});
        f_.camera = &eye.AddComponent<Camera>();
        f_.camera->SetBackgroundColor(test::PresentScene::kSky);
        SceneObject& sun = f_.scene.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({30, 20, 0});
        sun.AddComponent<Light>();

        Material& material = f_.MakeMaterial({1, 1, 1, c.alpha}, c.shader);
        if (c.alpha < 1) {
            material.SetOverrideTag("RenderType", "Transparent");
            material.SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
            material.SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
        }
        material.SetInt("_ZWrite", c.depthWrite ? 1 : 0);
        SceneObject& body = f_.scene.CreateObject("Bar");
        if (c.skinned) {
            auto& renderer = body.AddComponent<SkinnedMeshRenderer>();
            renderer.SetModel(model_.get());
            renderer.SetSharedMaterial(&material);
        } else {
            auto& renderer = body.AddComponent<MeshRenderer>();
            renderer.SetMesh(&model_->GetMesh());
            renderer.SetSharedMaterial(&material);
        }
    }

    // The darkest channel-maximum over the pixels from `from` to `to` pixels right of the bar's edge.
    float DarkestOutside(float from, float to) const {
        const Vec3 v = f_.camera->WorldToViewportPoint({kBarHalf, kBarMiddle, -kBarHalf}, kBarView.x / kBarView.y);
        const Vec2 edge{v.x * kBarView.x, v.y * kBarView.y};
        float darkest = 1;
        for (float dx = from; dx <= to; dx += 0.5f) {
            const Color c = shot_->At(edge + Vec2{dx, 0});
            darkest = std::min(darkest, std::max({c.r, c.g, c.b}));
        }
        return darkest;
    }

    std::unique_ptr<test::OffscreenShot> shot_;
    std::unique_ptr<Model> model_ =
        ReadGlb("bent_bar.glb", test::ReadBytes(EVO_SOURCE_DIR "/tests/engine/render/fixtures/bent_bar.glb"));
    test::PresentScene f_{kBarView};
};

TEST_P(CharacterOutline, ShowsRoundTheSilhouetteOfALitCharacterOnly) {
    const BodyCase& c = GetParam();
    f_.Step(2);
    shot_->Shoot(f_.scene);
    // The sky is bright in every channel; the outline is a dark shade of the bar's red.
    constexpr float kDark = 0.4f;
    if (c.outlined) {
        EXPECT_LT(DarkestOutside(0.5f, 2.5f), kDark) << c.name << ": no outline just outside the edge";
    } else {
        EXPECT_GT(DarkestOutside(0.5f, 2.5f), kDark) << c.name << ": something dark drawn outside the edge";
    }
    EXPECT_GT(DarkestOutside(5, 8), kDark) << c.name << ": the outline is a thin line, not a band";
}

INSTANTIATE_TEST_SUITE_P(Bodies, CharacterOutline,
                         ::testing::Values(BodyCase{"lit character", true, "Lit", 1, true, true},
                                           BodyCase{"translucent character writing depth", true, "Lit", 0.85f, true, true},
                                           BodyCase{"see-through character", true, "Lit", 0.45f, false, false},
                                           BodyCase{"unlit character", true, "Unlit/Color", 1, true, false},
                                           BodyCase{"rigid lit mesh", false, "Lit", 1, true, false}),
                         [](const ::testing::TestParamInfo<BodyCase>& param) {
                             std::string name = param.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace evo
