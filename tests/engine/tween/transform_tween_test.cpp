/*
 * Runs moves, scales, rotations, punches and shakes on transforms and compares the result after a
 * known number of frames. Most tests go through the fixture: they start a tween, step the scene,
 * then read the transform back, so a default frame advances a one-second tween by a sixteenth. The
 * punch curve and the shake path are also sampled directly, where exact peaks and points can be
 * checked without frame steps. Tests that loop over cases put the transform back to a known start
 * first, because the scene is shared by the cases of one test.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/punch_curve.h"
#include "engine/tween/shake_path.h"
#include "tests/engine/tween/tween_fixture.h"

namespace evo {
namespace {

using TransformTweenTest = TweenFixture;

// The expected values use the range from 0 to 360 degrees, so a turn of -90 is compared as 270.
float Yaw(const Quat& q) { return QuatToEuler(q).y; }

TEST_F(TransformTweenTest, AOneAxisMoveLeavesTheOtherAxesToWhoeverSetsThem) {
    tweens.LocalMoveY(transform, 1, 1).SetEase(Ease::Linear);
    for (int i = 1; i <= 16; ++i) {
        // Somebody else writes x and z before every frame and passes the tweened y through. A
        // tween that wrote back a whole vector would pull x and z towards its own start.
        transform.SetLocalPosition({float(i), transform.LocalPosition().y, -float(i)});
        Frames(1);
    }
    EXPECT_EQ(transform.LocalPosition(), Vec3(16, 1, -16));
}

TEST_F(TransformTweenTest, WorldAndLocalMovesAnswerToTheParent) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    Transform& a = scene.CreateObject("A", &parent).GetTransform();
    Transform& b = scene.CreateObject("B", &parent).GetTransform();
    // Both children begin at world x 10. The world move to x 0 needs local x -10 under this
    // parent, while the local move leaves its child at world x 10.
    tweens.Move(a, {0, 2, 0}, 0.5f);
    tweens.LocalMove(b, {0, 2, 0}, 0.5f);
    tweens.MoveX(transform, 4, 0.5f);
    Frames(8);
    EXPECT_EQ(a.Position(), Vec3(0, 2, 0));
    EXPECT_EQ(a.LocalPosition(), Vec3(-10, 2, 0));
    EXPECT_EQ(b.Position(), Vec3(10, 2, 0));
    EXPECT_EQ(transform.Position(), Vec3(4, 0, 0));
}

TEST_F(TransformTweenTest, ScaleToAUniformValue) {
    tweens.Scale(transform, 40, 1).SetEase(Ease::Linear);
    Frames(8);
    // Half of the way from 1 to 40 is 1 + 39 / 2 = 20.5.
    EXPECT_EQ(transform.LocalScale(), Vec3(20.5f));
    Frames(8);
    EXPECT_EQ(transform.LocalScale(), Vec3(40));
}

// Going from 0 to 270 the short way is a turn of -90, so the middle is -45, read as 315; taken as
// given the middle is 135. From 90 to 450 the middle is 270, and the end is the same facing as 90.
TEST_F(TransformTweenTest, RotationsTurnTheShortWayOrTheWayGiven) {
    struct Case {
        const char* name;
        float startYaw;
        Vec3 euler;
        RotateMode mode;
        float yawAtHalf, yawAtEnd;
    } cases[] = {
        {"shortest", 0, {0, 270, 0}, RotateMode::Shortest, 315, 270},
        {"as given", 0, {0, 270, 0}, RotateMode::AsGiven, 135, 270},
        {"a whole turn", 0, {0, 360, 0}, RotateMode::AsGiven, 180, 0},
        {"as given from a quarter turn", 90, {0, 450, 0}, RotateMode::AsGiven, 270, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transform.SetLocalRotation(AngleAxis(c.startYaw, kUp));
        tweens.LocalRotate(transform, c.euler, 1, c.mode).SetEase(Ease::Linear);
        Frames(8);
        EXPECT_NEAR(Yaw(transform.LocalRotation()), c.yawAtHalf, 1e-2f);
        Frames(8);
        // The small shift keeps the whole turn off the seam at 0 and 360: a yaw of 359.999 wraps
        // to 0.009 and is compared with 0.01, instead of missing 0 by nearly 360.
        EXPECT_NEAR(WrapDegrees(Yaw(transform.LocalRotation()) + 0.01f), c.yawAtEnd + 0.01f, 1e-2f);
    }
}

TEST_F(TransformTweenTest, WorldRotationToAQuaternionUnderATurnedParent) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetRotation(AngleAxis(90, kUp));
    Transform& child = scene.CreateObject("Child", &parent).GetTransform();
    tweens.Rotate(child, AngleAxis(-90, kUp), 1).SetEase(Ease::Linear);
    Frames(8);
    EXPECT_NEAR(Yaw(child.Rotation()), 0, 1e-2f);
    // The parent is turned by 90, so facing world 0 takes a local yaw of -90, read as 270.
    EXPECT_NEAR(Yaw(child.LocalRotation()), 270, 1e-2f);
    Frames(8);
    EXPECT_NEAR(Yaw(child.Rotation()), 270, 1e-2f);
}

TEST_F(TransformTweenTest, APunchSwingsOutToTheFullPunchAndSettlesWhereItStarted) {
    struct Case {
        int vibrato;
        float elasticity;
    } cases[] = {{1, 1}, {1, 0}, {10, 1}, {3, 0.5f}};
    const Vec3 start(2, 2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE("vibrato " + std::to_string(c.vibrato) + " elasticity " + std::to_string(c.elasticity));
        transform.SetLocalScale(start);
        tweens.PunchScale(transform, Vec3(0.5f), 1, c.vibrato, c.elasticity).SetEase(Ease::Linear);
        float highest = 0, lowest = 10;
        // Fine steps are needed to catch the first peak. With vibrato 10 it comes at a fortieth of
        // the duration, which frames of 1/16 s would step over.
        for (int i = 0; i < 256; ++i) {
            Frames(1, 1.0f / 256);
            highest = std::max(highest, transform.LocalScale().x);
            lowest = std::min(lowest, transform.LocalScale().x);
        }
        EXPECT_NEAR(highest, 2.5f, 1e-2f);
        if (c.elasticity == 0) {
            EXPECT_GE(lowest, 2) << "no swing back past the start";
        } else {
            EXPECT_LT(lowest, 2);
        }
        // The comparison is exact: any remainder would build up when the same object is punched
        // again and again.
        EXPECT_EQ(transform.LocalScale(), start);
    }
}

TEST(PunchCurveTest, TheFirstSwingPeaksAtAQuarterOfAnOscillation) {
    EXPECT_FLOAT_EQ(PunchCurve(0.25f, 1, 1), 1);
    // The swing back reaches half the punch at elasticity 1, and elasticity 0.5 halves that again
    // to a quarter.
    EXPECT_FLOAT_EQ(PunchCurve(0.75f, 1, 1), -0.5f);
    EXPECT_FLOAT_EQ(PunchCurve(0.75f, 1, 0.5f), -0.25f);
    // Ten oscillations last 0.1 each, so the first quarter ends at 0.025.
    EXPECT_FLOAT_EQ(PunchCurve(0.025f, 10, 1), 1);
    // No vibrato still swings out once.
    EXPECT_FLOAT_EQ(PunchCurve(0.5f, 0, 1), 1);
}

TEST_F(TransformTweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    for (bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut ? "fading out" : "at full strength");
        const Vec3 start(1, 2, 3);
        transform.SetLocalPosition(start);
        tweens.ShakePosition(transform, 0.5f, 0.5f, 20, 90, false, fadeOut);
        float farthest = 0;
        for (int i = 0; i < 8; ++i) {
            Frames(1);
            farthest = std::max(farthest, glm::distance(transform.LocalPosition(), start));
        }
        // Without this a shake that does not move at all would pass the other two checks.
        EXPECT_GT(farthest, 0);
        EXPECT_LE(farthest, 0.5f + 1e-5f);
        EXPECT_EQ(transform.LocalPosition(), start);
    }
}

TEST_F(TransformTweenTest, TheSameSeedShakesTheSameWay) {
    Transform& other = scene.CreateObject("Other").GetTransform();
    // Two generators with equal seeds, one per shake, so that neither shake can use up numbers
    // meant for the other.
    Random a(42), b(42);
    const ShakeSettings settings{1, 10, 360, false, true};
    tweens.ShakePosition(transform, 1, settings, a);
    tweens.ShakePosition(other, 1, settings, b);
    Frames(5);
    // Two transforms that never moved would also be equal, so movement is checked first.
    EXPECT_NE(transform.LocalPosition(), Vec3(0));
    EXPECT_EQ(transform.LocalPosition(), other.LocalPosition());
}

TEST(ShakePathTest, PointsAlternateSidesAndFadeOut) {
    const int points = 8;
    const ShakePath path(ShakeSettings{2, points, 0, false, true}, 7);
    // Eight points divide the time into ninths; point i is reached at i / 9.
    const auto at = [&](int i) { return path.Offset(float(i) / float(points + 1)); };
    const Vec3 first = at(1);
    EXPECT_NEAR(glm::length(first), 2, 1e-4f);
    for (int i = 2; i <= points; ++i) {
        SCOPED_TRACE(i);
        const Vec3 p = at(i);
        // Randomness 0: straight across, on the other side each time, smaller each time.
        EXPECT_NEAR(glm::dot(glm::normalize(p), glm::normalize(first)), i % 2 == 1 ? 1 : -1, 1e-4f);
        // The length drops by an eighth of the strength per point: 2 at the first, 1.75 at the
        // second and 0.25 at the eighth.
        EXPECT_NEAR(glm::length(p), 2 * (1 - float(i - 1) / points), 1e-4f);
    }
}

TEST(ShakePathTest, RandomnessTurnsPointsOffTheLineAndSnappingKeepsWholeUnits) {
    const ShakePath wild(ShakeSettings{3, 12, 180, false, false}, 99);
    // Same strength, point count, randomness and seed as the other path; snapping is the one
    // difference.
    const ShakePath snapped(ShakeSettings{3, 12, 180, true, false}, 99);
    const Vec3 first = wild.Offset(1.0f / 13);
    float leastAlignment = 1;
    for (int i = 1; i <= 12; ++i) {
        const float t = float(i) / 13;
        const Vec3 p = wild.Offset(t);
        EXPECT_NEAR(glm::length(p), 3, 1e-4f) << "without fade-out every point is at full strength";
        // The absolute value ignores which side a point is on. Plain alternation would keep this
        // at 1, so a lower value means that a point left the line.
        leastAlignment = std::min(leastAlignment, std::abs(glm::dot(glm::normalize(p), glm::normalize(first))));
        // Sampling a little past the point checks that the offsets between points are rounded too.
        const Vec3 s = snapped.Offset(t + 0.01f);
        EXPECT_EQ(s, glm::round(s));
    }
    EXPECT_LT(leastAlignment, 0.99f);
}

}  // namespace
}  // namespace evo
