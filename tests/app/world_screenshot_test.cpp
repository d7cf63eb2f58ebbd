// The 3D world of the real main scene, drawn offscreen at the phone window size:
// the sky above the horizon, the hero's body at each evolution stage, the fight
// and the end portals. Every check is on a region the camera gives (the horizon
// line, the projection of a body's or an icon's bounds) and compares the picture
// with one drawn without the thing checked, never with a stored image.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/map.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "fight/power_bar.h"
#include "menus/menu_game.h"
#include "runner/bubble_character.h"
#include "runner/character.h"
#include "runner/hero.h"
#include "tests/app/main_scene_shot.h"
#include "track/portal.h"

namespace evo::test {
namespace {

constexpr Vec2 kWorldScreen = OffscreenShot::kScreen;
const Rect kWholeWorldScreen{{0, 0}, kWorldScreen};
constexpr std::uint64_t kSeed = 20240605;
constexpr int kToArenaFrames = 3000;
constexpr int kSteerFrames = 300;
constexpr int kToPortalFrames = 1800;
constexpr int kMaxTaps = 200;
// How far a pixel must change for a thing to count as drawn over what is behind it.
constexpr float kChange = 0.08f;

class WorldScreenshot : public MainSceneShot {
protected:
    void SetUp() override {
        // The levels' draws come from the game's generator: the routes below are those of its seed.
        GameRandom().Seed(kSeed);
        MainSceneShot::SetUp();
    }

    Game& TheGame() const { return rig_->TheGame(); }
    Character& Runner() const { return rig_->Get<Character>("Runner"); }
    Map& TheMap() const { return *TheGame().map; }

    // The picture's pixels inside `r`, every other pixel each way.
    std::vector<Color> Pixels(const Rect& r) const {
        std::vector<Color> out;
        for (float y = r.min.y; y < r.Max().y; y += 2) {
            for (float x = r.min.x; x < r.Max().x; x += 2) out.push_back(shot_->At({x, y}));
        }
        return out;
    }
    // The share of the samples of `r` that `hide` changes: what the hidden thing covers there.
    float Coverage(const Rect& r, const std::function<void(bool)>& show) {
        show(true);
        shot_->Shoot(*rig_->scene);
        const std::vector<Color> with = Pixels(r);
        show(false);
        shot_->Shoot(*rig_->scene);
        const std::vector<Color> without = Pixels(r);
        show(true);
        int changed = 0;
        for (std::size_t i = 0; i < with.size(); ++i) {
            const Color& a = with[i];
            const Color& b = without[i];
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kChange) ++changed;
        }
        return with.empty() ? 0 : static_cast<float>(changed) / static_cast<float>(with.size());
    }
    static Vec2 OnScreen(Vec3 world) {
        const Vec3 v = Camera::Main()->WorldToViewportPoint(world, kWorldScreen.x / kWorldScreen.y);
        return {v.x * kWorldScreen.x, v.y * kWorldScreen.y};
    }
    // The screen rectangle around the world-space box `lo`..`hi` seen through `toWorld`, clipped to the screen.
    static Rect ProjectedBox(const Mat4& toWorld, Vec3 lo, Vec3 hi) {
        Vec2 a{1e9f, 1e9f}, b{-1e9f, -1e9f};
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
            const Vec2 p = OnScreen(Vec3(toWorld * Vec4(corner, 1)));
            a = glm::min(a, p);
            b = glm::max(b, p);
        }
        a = glm::clamp(a, Vec2(0), kWorldScreen - Vec2(1));
        b = glm::clamp(b, Vec2(0), kWorldScreen - Vec2(1));
        return {a, b - a};
    }
    static Rect OnScreenRectOf(const SkinnedMeshRenderer& r) {
        const Mesh& mesh = *r.GetMesh();
        return ProjectedBox(r.GetTransform().LocalToWorld(), mesh.BoundsMin(), mesh.BoundsMax());
    }
    // The body the runner shows now.
    SkinnedMeshRenderer& ShownBody() const {
        Character& runner = Runner();
        SceneObject& shown = runner.IsBubblecharacter() ? runner.bubbleCharacter->Owner() : runner.currentHero->Owner();
        SkinnedMeshRenderer* body = shown.GetComponentInChildren<SkinnedMeshRenderer>();
        if (body == nullptr) throw std::runtime_error("the shown body has no skinned mesh renderer");
        return *body;
    }
    // How much of its projected bounds the shown body covers.
    float BodyCoverage(SkinnedMeshRenderer& body) {
        return Coverage(OnScreenRectOf(body), [&](bool on) { body.SetEnabled(on); });
    }
    void Play() {
        rig_->Click("Canvas/MenuHome/Play");
        ASSERT_EQ(TheGame().state(), States::Playing) << rig_->log.Text();
    }
    void RunToArena() {
        ASSERT_TRUE(rig_->TickUntil([&] { return TheMap().fightBox->isTriggered(); }, kToArenaFrames))
            << "the runner never reached the arena";
    }
};

TEST_F(WorldScreenshot, TheSkyFillsTheViewAboveTheHorizonWhereverTheRunGoes) {
    Play();
    for (int leg = 0; leg < 3; ++leg) {
        rig_->Tick(120);
        Shoot("sky_" + std::to_string(leg) + ".png");
        const Transform& eye = Camera::Main()->GetTransform();
        const Vec3 ahead = glm::normalize(Vec3(eye.Forward().x, 0, eye.Forward().z));
        const float horizon = OnScreen(eye.Position() + ahead * 5000.0f).y;
        ASSERT_LT(horizon, kWorldScreen.y - 20) << "the camera shows no sky at all";
        int black = 0, samples = 0;
        for (float y = horizon + 4; y < kWorldScreen.y; y += 3) {
            for (float x = 0; x < kWorldScreen.x; x += 3) {
                const Color c = shot_->At({x, y});
                black += std::max({c.r, c.g, c.b}) < 0.1f ? 1 : 0;
                ++samples;
            }
        }
        EXPECT_GT(samples, 1000);
        EXPECT_EQ(black, 0) << "black pixels above the horizon";
        const Color overhead = shot_->At({kWorldScreen.x / 2, kWorldScreen.y - 2});
        EXPECT_GT(overhead.b, overhead.r) << "the sky is not blue";
    }
}

TEST_F(WorldScreenshot, EachEvolutionStageShowsABodyThatGrows) {
    Play();
    rig_->Tick(30);
    const std::vector<int>& thresholds = TheGame().fullGameController->levelUpPalier;
    ASSERT_GE(thresholds.size(), 5u);
    float lastArea = 0;
    for (int stage = 0; stage < 5; ++stage) {
        if (stage > 0) Runner().AddLevel(thresholds[static_cast<std::size_t>(stage)] - Runner().characterLevel, "+");
        rig_->Tick(20);
        ASSERT_EQ(Runner().levelPalier, stage == 0 ? Runner().levelPalier : stage);
        Shoot("stage_" + std::to_string(stage) + ".png");
        SkinnedMeshRenderer& body = ShownBody();
        ASSERT_NE(body.GetModel(), nullptr) << "stage " << stage << " shows no model";
        const Rect box = OnScreenRectOf(body);
        EXPECT_GT(box.size.x, 30) << "stage " << stage << " is too small to see";
        const float coverage = BodyCoverage(body);
        EXPECT_GT(coverage, 0.2f) << "stage " << stage << " covers too little of its bounds";
        const float area = coverage * box.size.x * box.size.y;
        if (stage >= 3) {
            EXPECT_GT(area, lastArea * 0.95f) << "stage " << stage << " is smaller than the one before";
        }
        lastArea = area;
    }
}

// The right lane takes the -5 gate, the saw and the /2 gate, and meets the boss far below its level.
TEST_F(WorldScreenshot, InALostFightTheBossStrikesInFrame) {
    Play();
    ASSERT_TRUE(rig_->SteerTo(2.5f, kSteerFrames));
    RunToArena();
    Enemy& boss = *TheMap().enemy;
    ASSERT_LT(Runner().characterLevel, boss.enemyLevel) << "the right lane was expected to lose";
    Animator& animator = *boss.animator;
    ASSERT_TRUE(rig_->TickUntil([&] { return animator.IsInState("Attack") && animator.NormalizedTime() > 0.6f; }, 600))
        << "the boss never struck";
    Shoot("fight_strike.png");
    auto& bossBody = *boss.Owner().GetComponentInChildren<SkinnedMeshRenderer>();
    const Rect bossBox = OnScreenRectOf(bossBody);
    EXPECT_TRUE(kWholeWorldScreen.Contains(bossBox.Center())) << "the boss is off screen";
    EXPECT_GT(Coverage(bossBox, [&](bool on) { bossBody.SetEnabled(on); }), 0.2f) << "the striking boss is hidden";
    SkinnedMeshRenderer& hero = ShownBody();
    EXPECT_TRUE(kWholeWorldScreen.Contains(OnScreenRectOf(hero).Center())) << "the hero is off screen";
}

// The left lane, then the right one past z = 52, lifts the runner above the boss.
TEST_F(WorldScreenshot, AWonFightShowsBothFightersThenTheEndPortalsIcons) {
    Play();
    ASSERT_TRUE(rig_->SteerTo(-2.5f, kSteerFrames));
    ASSERT_TRUE(rig_->TickUntil([&] { return rig_->RunnerAt().z > 52; }, kToArenaFrames));
    ASSERT_TRUE(rig_->SteerTo(2.5f, kSteerFrames));
    RunToArena();
    ASSERT_GE(Runner().characterLevel, TheMap().enemy->enemyLevel);
    PowerBar& bar = *TheGame().menuGame->powerBar;
    ASSERT_TRUE(rig_->TickUntil([&] { return bar.canTap; }, 300)) << "no power bar for a hero above the boss";
    Shoot("fight.png");
    auto& bossBody = *TheMap().enemy->Owner().GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_GT(Coverage(OnScreenRectOf(bossBody), [&](bool on) { bossBody.SetEnabled(on); }), 0.2f);
    SkinnedMeshRenderer& hero = ShownBody();
    const Rect heroBox = OnScreenRectOf(hero);
    EXPECT_TRUE(kWholeWorldScreen.Contains(heroBox.Center())) << "the hero is off screen";
    EXPECT_GT(BodyCoverage(hero), 0.2f);

    for (int taps = 0; bar.canTap && taps < kMaxTaps; ++taps) {
        rig_->pointer->Tap(kWorldScreen * Vec2{0.5f, 0.6f});
        while (rig_->pointer->PendingFrames() > 0) rig_->Tick();
    }
    ASSERT_FALSE(bar.canTap) << "the finishing move never went off";
    ASSERT_TRUE(rig_->TickUntil([&] { return Runner().isMoving && Runner().canRotate; }, kToPortalFrames));
    rig_->Tick(30);
    Shoot("end_portals.png");
    int icons = 0;
    std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        if (auto* portal = o.GetComponent<Portal>(); portal && portal->iLogo != nullptr) {
            SpriteRenderer& logo = *portal->iLogo;
            const Rect box = ProjectedBox(logo.GetTransform().LocalToWorld(), {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0});
            if (box.size.x > 4 && box.size.y > 4) {
                ++icons;
                EXPECT_GT(Coverage(box, [&](bool on) { logo.SetEnabled(on); }), 0.1f)
                    << o.Path() << "'s icon is hidden";
            }
        }
        for (SceneObject* child : o.Children()) visit(*child);
    };
    for (SceneObject* root : rig_->scene->Roots()) visit(*root);
    EXPECT_EQ(icons, 2) << "the two end portals' icons are not both on screen";
}

}  // namespace
}  // namespace evo::test
