// The "+N" of a level change on the shipped content, as the player sees it:
// over its whole rise it stays beside the level badge, to its right, following
// the running hero, and climbs; it never drifts back onto the badge.

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <utility>

#include "core/qz_behaviour.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "runner/character.h"
#include "runner/level_holder.h"
#include "runner/player.h"
#include "tests/support/main_scene_rig.h"
#include "track/floating_text.h"

namespace evo::test {
namespace {

constexpr Vec2 kScreen{720, 1280};
// How far, in pixels, the text may sway sideways from where it appeared.
constexpr float kSway = 12;
constexpr int kBounceFrames = 10;

Vec2 OnScreen(const Vec3& world) {
    const Vec3 v = Camera::Main()->WorldToViewportPoint(world, kScreen.x / kScreen.y);
    return {v.x * kScreen.x, v.y * kScreen.y};
}

// The screen rectangle where an element of a world canvas is drawn, as its
// lowest and highest corners.
std::pair<Vec2, Vec2> DrawnOnScreen(const Component& element) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vec3& corner : element.Owner().GetComponent<RectTransform>()->WorldCorners(kScreen)) {
        lo = glm::min(lo, OnScreen(corner));
        hi = glm::max(hi, OnScreen(corner));
    }
    return {lo, hi};
}

Vec2 DrawnMiddle(const Component& element) {
    const auto [lo, hi] = DrawnOnScreen(element);
    return (lo + hi) * 0.5f;
}

TEST(LevelTextBesideBadge, RisesBesideTheBadgeWhileTheRunnerRunsOn) {
    MainSceneRig rig(nullptr, kScreen);
    rig.Tick(10);
    rig.Click("Canvas/MenuHome/Play");
    rig.Tick(30);
    Character& runner = *QZBehaviour::PLAYER->character;
    const LevelHolder& badge = *runner.levelHolder;
    runner.AddLevel(1, "+1");
    const auto& copies = badge.floatingTextPos->Owner().Children();
    ASSERT_FALSE(copies.empty());
    const FloatingText& text = *copies.back()->GetComponent<FloatingText>();
    const float startZ = rig.RunnerAt().z;
    // The badge's bounce (0.15 s) sways both; the side is measured once it is over.
    rig.Tick(kBounceFrames);
    const Vec2 startOffset = DrawnMiddle(text) - DrawnMiddle(badge);
    float lastRise = startOffset.y;
    int frames = kBounceFrames;
    while (text.Owner().ActiveSelf() && frames < 120) {
        rig.Tick();
        ++frames;
        const auto [lo, hi] = DrawnOnScreen(badge);
        const Vec2 at = DrawnMiddle(text);
        const Vec2 offset = at - (lo + hi) * 0.5f;
        EXPECT_GT(at.x, hi.x) << "frame " << frames << ": the text's middle is on the badge";
        EXPECT_NEAR(offset.x, startOffset.x, kSway) << "frame " << frames << ": the text left the badge's side";
        EXPECT_GE(offset.y, lastRise - 1) << "frame " << frames << ": the text sank back";
        lastRise = offset.y;
    }
    EXPECT_FALSE(text.Owner().ActiveSelf()) << "the text never finished its rise";
    EXPECT_GT(rig.RunnerAt().z, startZ + 3) << "the runner ran on meanwhile";
    EXPECT_GT(lastRise, startOffset.y + 40) << "the text barely rose";
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

}  // namespace
}  // namespace evo::test
