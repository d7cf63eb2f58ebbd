// Contact sheets of every model, drawn by the game's renderer and written to the
// build folder for people to look at: the eight hero kinds (rows) at their five
// stages (columns: the critter, the bubble, the three forms), and the twenty
// bosses. Each cell must show its model.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/type_setup.h"
#include "core/shared_types.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_system.h"
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/backend/offscreen_shot.h"

namespace evo::test {
namespace {

constexpr Color kBackdrop{0.93f, 0.95f, 0.98f, 1};
constexpr int kStages = 5;
constexpr int kKinds = 8;
constexpr int kBosses = 20;
constexpr int kBossColumns = 4;

class ContactSheet : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        shot_ = OffscreenShot::Open(error);
        if (!shot_) GTEST_SKIP() << "no display for GL tests (" << error << "); install xvfb with tools/setup.sh";
        RegisterAllTypes();
        resources_ = &scene_.AddSystem<Resources>(scene_, EVO_SOURCE_DIR "/content");
        SceneObject& sun = scene_.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({40, 150, 0});
        sun.AddComponent<Light>();
        render_.Settings().ambientColor = {0.5f, 0.52f, 0.58f, 1};
    }

    // Where cell (`column`, `row` from the top) of a grid of `rows` rows puts a model's feet. Columns
    // run along -x: the right of a camera looking along -z.
    Vec3 CellAt(int column, int row, int rows) const { return {-column * cell_.x, (rows - 1 - row) * cell_.y, 0}; }

    // An orthographic camera looking along -z at a grid of `columns` x `rows` cells `cell` units wide and high.
    void Frame(int columns, int rows, Vec2 cell) {
        SceneObject& eye = scene_.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        const Vec2 middle{-(columns - 1) * cell.x / 2, (rows - 1) * cell.y / 2};
        eye.GetTransform().SetPosition({middle.x, middle.y, 50});
        eye.GetTransform().LookAt({middle.x, middle.y, 0});
        camera_ = &eye.AddComponent<Camera>();
        camera_->SetOrthographic(true);
        const float aspect = OffscreenShot::kScreen.x / OffscreenShot::kScreen.y;
        camera_->SetOrthographicSize(std::max(rows * cell.y, columns * cell.x / aspect) / 2);
        camera_->SetBackgroundColor(kBackdrop);
        camera_->SetClipPlanes(1, 100);
    }

    // A model at `at` (its feet), posed by an animator of `controller` in its first state.
    void Place(const std::string& model, const std::string& part, const std::string& material,
               const std::string& controller, Vec3 at, float yaw) {
        SceneObject& body = scene_.CreateObject(model + part);
        body.GetTransform().SetPosition(at);
        body.GetTransform().SetEulerAngles({0, yaw, 0});
        body.AddComponent<Animator>().SetController(resources_->Load<AnimatorController>(controller));
        auto& renderer = scene_.CreateObject("Mesh", &body).AddComponent<SkinnedMeshRenderer>();
        const Ref<Model> loaded = resources_->Load<Model>(model);
        ASSERT_NE(loaded, nullptr) << model;
        renderer.SetModel(loaded);
        renderer.SetPart(part);
        ASSERT_NE(renderer.GetMesh(), nullptr) << model << " has no part '" << part << "'";
        renderer.SetSharedMaterial(resources_->Load<Material>(material));
    }

    // Draws, writes the sheet as `name` and checks every cell of the `columns` x `rows` grid shows something.
    void ShootAndCheck(const std::string& name, int columns, int rows, int cells) {
        for (int i = 0; i < 10; ++i) scene_.Tick(1 / 60.f);
        shot_->Shoot(scene_);
        EXPECT_TRUE(shot_->Save(std::string(EVO_SHOT_DIR "/") + name));
        const float aspect = OffscreenShot::kScreen.x / OffscreenShot::kScreen.y;
        for (int c = 0; c < cells; ++c) {
            const int column = c % columns, row = c / columns;
            const Vec3 centre = CellAt(column, row, rows) + Vec3(0, cell_.y * 0.3f, 0);
            const Vec3 v = camera_->WorldToViewportPoint(centre, aspect);
            const Vec2 p{v.x * OffscreenShot::kScreen.x, v.y * OffscreenShot::kScreen.y};
            int drawn = 0, samples = 0;
            for (float dy = -12; dy <= 12; dy += 3) {
                for (float dx = -12; dx <= 12; dx += 3) {
                    const Color got = shot_->At(p + Vec2{dx, dy});
                    drawn += std::abs(got.r - kBackdrop.r) + std::abs(got.g - kBackdrop.g) + std::abs(got.b - kBackdrop.b) >
                                     0.1f ? 1 : 0;
                    ++samples;
                }
            }
            EXPECT_GT(drawn, samples / 4) << name << ": cell " << c << " shows no model";
        }
    }

    std::unique_ptr<OffscreenShot> shot_;
    Scene scene_;
    RenderSystem& render_ = scene_.AddSystem<RenderSystem>();
    AnimatorSystem& animators_ = scene_.AddSystem<AnimatorSystem>();
    Resources* resources_ = nullptr;
    Camera* camera_ = nullptr;
    Vec2 cell_{0, 0};
};

TEST_F(ContactSheet, EveryHeroKindAtEveryStage) {
    cell_ = {2.6f, 2.6f};
    Frame(kStages, kKinds, cell_);
    for (int k = 0; k < kKinds; ++k) {
        const std::string kind(EnumName(static_cast<HeroType>(k)));

        // Facing the camera (heroes face +z), turned a little so the side shows too.
        constexpr float kYaw = 20;
        Place("Models/Heroes/Ghost", "", "Runner/Materials/Ghost" + kind, "Runner/Animators/HeroBody",
              CellAt(0, k, kKinds), kYaw);
        Place("Models/Heroes/Bubble", "", "Runner/Materials/Bubble" + kind, "Runner/Animators/HeroBody",
              CellAt(1, k, kKinds), kYaw);
        for (int form = 1; form <= 3; ++form) {
            Place("Models/Heroes/" + kind, "Form" + std::to_string(form), "Runner/Materials/" + kind,
                  "Runner/Animators/HeroBody", CellAt(form + 1, k, kKinds), kYaw);
        }
    }
    ShootAndCheck("contact_sheet_heroes.png", kStages, kKinds, kStages * kKinds);
}

TEST_F(ContactSheet, EveryBoss) {
    cell_ = {4.2f, 4.2f};
    const int rows = kBosses / kBossColumns;
    Frame(kBossColumns, rows, cell_);
    for (int b = 0; b < kBosses; ++b) {
        const Vec3 at = CellAt(b % kBossColumns, b / kBossColumns, rows);
        // Bosses face -z: turned round to face the camera, and a little more.
        Place("Models/Bosses/Boss" + std::to_string(b + 1), "", "Bosses/Materials/Body", "Bosses/Animators/Boss", at,
              200);
    }
    ShootAndCheck("contact_sheet_bosses.png", kBossColumns, rows, kBosses);
}

}  // namespace
}  // namespace evo::test
