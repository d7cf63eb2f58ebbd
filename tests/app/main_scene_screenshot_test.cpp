// Screenshots of the real main scene, drawn offscreen by the game's renderer at
// the phone window size: the home screen, then a frame in the middle of a run
// reached by clicking play and steering a little. Each picture is checked by
// regions that the layout gives (the menus' rect transforms, the canvas scaling,
// the camera's projection of the runner's badge), never against a whole image.
// The pictures are written beside this test's binary for people to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "progression/data_manager.h"
#include "tests/app/screen_checks.h"
#include "tests/support/main_scene_rig.h"
#include "tests/engine/backend/offscreen_shot.h"

namespace evo::test {
namespace {

constexpr Vec2 kScreen = OffscreenShot::kScreen;
const Rect kWholeScreen{{0, 0}, kScreen};
// Start-up plus the first Home entry and the map copy's own set-up.
constexpr int kStartFrames = 10;
// Two seconds of running after the start.
constexpr int kRunFrames = 120;
// Pixels kept clear of a rectangle's edges, where colours blend into the neighbours.
constexpr float kInset = 5;
// How far an anti-aliased glyph pixel may be from its label's colour to count as ink.
constexpr float kInkTolerance = 0.25f;

class MainSceneScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        shot_ = OffscreenShot::Open(error);
        if (!shot_) GTEST_SKIP() << "no display for GL tests (" << error << "); install xvfb with tools/setup.sh";
        rig_ = std::make_unique<MainSceneRig>(nullptr, kScreen);
        rig_->Tick(kStartFrames);
    }

    template <class T>
    T& Get(const std::string& path) const {
        return rig_->Get<T>(path);
    }

    // Draws the scene as evorun's screenshot does and writes the picture as `name`.
    void Shoot(const std::string& name) {
        shot_->Shoot(*rig_->scene);
        const std::string path = std::string(EVO_SHOT_DIR "/") + name;
        EXPECT_TRUE(shot_->Save(path)) << path;
    }
    Color At(Vec2 p) const { return shot_->At(p); }
    static bool Near(const Color& got, const Color& want, float tolerance = 0.03f) {
        return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
               std::abs(got.b - want.b) <= tolerance;
    }
    // Pixels of `r` within `tolerance` of `want`.
    int CountNear(const Rect& r, const Color& want, float tolerance) const {
        int count = 0;
        for (float y = r.min.y; y < r.Max().y; ++y) {
            for (float x = r.min.x; x < r.Max().x; ++x) count += Near(At({x, y}), want, tolerance) ? 1 : 0;
        }
        return count;
    }
    static Rect ScreenRectOf(const Component& c) {
        return c.Owner().GetComponent<RectTransform>()->ScreenRect(kScreen);
    }
    static Rect Inset(const Rect& r, float by) { return {r.min + Vec2{by, by}, r.size - Vec2{2 * by, 2 * by}}; }
    // The screen rectangle around a world-space element, through the main camera.
    static Rect ProjectedRectOf(const Component& c) {
        const Camera& camera = *Camera::Main();
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const Vec3& corner : c.Owner().GetComponent<RectTransform>()->WorldCorners(kScreen)) {
            const Vec3 v = camera.WorldToViewportPoint(corner, kScreen.x / kScreen.y);
            const Vec2 p{v.x * kScreen.x, v.y * kScreen.y};
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {lo, hi - lo};
    }
    // An image drawn where its rect transform is: its colour (times its button's
    // tint) at the four inset corners, where no label ink reaches.
    void ExpectImageAt(const Image& image, const Rect& where, const Color& tint = Color::White()) const {
        const Color c = image.GetColor();
        const Color want{c.r * tint.r, c.g * tint.g, c.b * tint.b, 1};
        const Rect in = Inset(where, kInset);
        for (const Vec2 p : {in.min, in.Max(), Vec2{in.min.x, in.Max().y}, Vec2{in.Max().x, in.min.y}}) {
            const Color got = At(p);
            EXPECT_TRUE(Near(got, want)) << image.Owner().Path() << " at (" << p.x << ", " << p.y << ") is (" << got.r
                                         << ", " << got.g << ", " << got.b << "), not its colour";
        }
    }
    // A label's ink: at least `atLeast` pixels of its colour inside `where`.
    void ExpectInk(const TextGraphic& label, const Rect& where, int atLeast) const {
        EXPECT_GE(CountNear(where, label.GetColor(), kInkTolerance), atLeast)
            << "too little ink of '" << label.GetText() << "' in " << label.Owner().Path();
    }

    // The scene goes before the GL context the shot holds.
    std::unique_ptr<OffscreenShot> shot_;
    std::unique_ptr<MainSceneRig> rig_;
};

TEST_F(MainSceneScreenshot, TheHomeScreenAndARunAreDrawnWhereTheLayoutPutsThem) {
    ASSERT_EQ(rig_->TheGame().state(), States::Home) << rig_->log.Text();

    Shoot("home.png");
    EXPECT_GT(shot_->DistinctColours(), 20u) << "the home screen is blank";
    const Button& play = Get<Button>("Canvas/MenuHome/Play");
    ASSERT_TRUE(play.Owner().ActiveInHierarchy());
    ExpectImageAt(Get<Image>("Canvas/MenuHome/Play"), ScreenRectOf(play), play.Tint());
    const TextGraphic& playLabel = Get<TextGraphic>("Canvas/MenuHome/Play/Label");
    ExpectInk(playLabel, ScreenRectOf(playLabel), 300);
    ExpectImageAt(Get<Image>("Canvas/MenuHome/LevelBadge"), ScreenRectOf(Get<Image>("Canvas/MenuHome/LevelBadge")));
    const TextLabel& level = Get<TextLabel>("Canvas/MenuHome/LevelBadge/Label");
    EXPECT_EQ(level.GetText(), "LEVEL " + std::to_string(QZBehaviour::DATAMANAGER->GetLevel()));
    ExpectInk(level, ScreenRectOf(level), 200);

    rig_->PlayAndSteer(kRunFrames);
    ASSERT_EQ(rig_->TheGame().state(), States::Playing) << "no run in progress; " << rig_->log.Text();

    Shoot("run.png");
    EXPECT_GT(shot_->DistinctColours(), 20u) << "the run is blank";
    // The gem counter: its icon, and the count's ink right-aligned in its rectangle.
    const Image& gemIcon = Get<Image>("Canvas/MenuGame/Gems/Icon");
    ScreenChecks(*shot_, *rig_->scene).ExpectSpriteAt(gemIcon, ScreenRectOf(gemIcon));
    const TextLabel& gems = Get<TextLabel>("Canvas/MenuGame/Gems/Count");
    ExpectInk(gems, ScreenRectOf(gems), 30);
    const Rect count = ScreenRectOf(gems);
    const Rect countRight{{count.Center().x, count.min.y}, {count.size.x / 2, count.size.y}};
    EXPECT_GE(CountNear(countRight, gems.GetColor(), kInkTolerance), CountNear(count, gems.GetColor(), kInkTolerance) * 9 / 10)
        << "the gem count is not right-aligned";
    // The runner's badge, a world-space canvas above the runner.
    const Image& badge = Get<Image>("Runner/Badge");
    const Rect badgeOnScreen = ProjectedRectOf(badge);
    ASSERT_GT(badgeOnScreen.size.x, 2 * kInset + 4) << "the runner's badge is too small to see";
    ASSERT_TRUE(kWholeScreen.Contains(badgeOnScreen.Center())) << "the runner's badge is off screen";
    ExpectImageAt(badge, badgeOnScreen);
    const TextLabel& badgeLabel = Get<TextLabel>("Runner/Badge/Label");
    ExpectInk(badgeLabel, ProjectedRectOf(badgeLabel), 100);
    EXPECT_EQ(rig_->scene->UncaughtErrorCount(), 0) << rig_->log.Text();
}

}  // namespace
}  // namespace evo::test
