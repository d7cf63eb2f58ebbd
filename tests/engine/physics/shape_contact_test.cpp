#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/shape_contact.h"
#include "tests/engine/physics/physics_fixture.h"

namespace evo {
namespace {

const WorldShape kFloor = WorldShape::Box({0, -0.5f, 0}, Quat(1, 0, 0, 0), {10, 0.5f, 10});

struct Pair {
    const char* name;
    WorldShape a;
    WorldShape b;
    Vec3 motion;
    bool touching;
    Vec3 normal;  // from b toward a
    float depth;
};

class ContactCases : public ::testing::TestWithParam<Pair> {};

TEST_P(ContactCases, GivesTheWayOutAndHowDeep) {
    const Pair& c = GetParam();
    ShapeContact contact;
    const bool touching = FindContact(c.a, c.b, c.motion, 0, contact) && contact.depth > 0;
    ASSERT_EQ(touching, c.touching);
    if (!touching) return;
    EXPECT_NEAR(glm::length(contact.normal - c.normal), 0.0f, 1e-3f);
    EXPECT_NEAR(contact.depth, c.depth, 1e-3f);
    // Swapped, the same contact seen from the other side.
    ShapeContact swapped;
    ASSERT_TRUE(FindContact(c.b, c.a, -c.motion, 0, swapped));
    EXPECT_NEAR(glm::length(swapped.normal + c.normal), 0.0f, 1e-3f);
    EXPECT_NEAR(swapped.depth, c.depth, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ContactCases,
    ::testing::Values(
        Pair{"BoxSunkIntoFloor", WorldShape::Box({3, 0.4f, 0}, Quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f}), kFloor,
             {0, 0, 0}, true, {0, 1, 0}, 0.1f},
        Pair{"BoxAboveFloor", WorldShape::Box({0, 0.6f, 0}, Quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f}), kFloor,
             {0, 0, 0}, false, {0, 0, 0}, 0},
        // Turned 45 degrees about z: the lowest edge is sqrt(0.5) below the centre.
        Pair{"TurnedBoxOnItsEdge", WorldShape::Box({0, 0.6f, 0}, AngleAxis(45, kForward), {0.5f, 0.5f, 0.5f}),
             kFloor, {0, 0, 0}, true, {0, 1, 0}, 0.10711f},
        // Just across the floor's edge at x = 10 while sinking: out through the top, not sideways.
        Pair{"SinkingAcrossASeam", WorldShape::Box({-0.499f, 0.496f, 0}, Quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f}),
             WorldShape::Box({5, -0.5f, 0}, Quat(1, 0, 0, 0), {5, 0.5f, 5}), {0, -0.004f, 0}, true, {0, 1, 0},
             0.004f},
        // Pushed sideways by a moving neighbour while falling a little: the shallow side is the way out.
        Pair{"PushedFromTheSide", WorldShape::Box({0, 0, 0.95f}, Quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f}),
             WorldShape::Box({0, 0, 0}, Quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f}), {0, -0.004f, 0}, true, {0, 0, 1},
             0.05f},
        Pair{"SphereOnFloor", WorldShape::Sphere({1, 0.45f, 1}, 0.5f), kFloor, {0, 0, 0}, true, {0, 1, 0}, 0.05f},
        Pair{"SphereCentreInsideBox", WorldShape::Sphere({0, -0.2f, 9.9f}, 0.5f), kFloor, {0, 0, 0}, true,
             {0, 0, 1}, 0.6f},
        Pair{"SphereOffTheCorner", WorldShape::Sphere({10.3f, 0.3f, 0}, 0.5f), kFloor, {0, 0, 0}, true,
             {0.70711f, 0.70711f, 0}, 0.07574f},
        Pair{"UprightCapsuleOnFloor", WorldShape::Capsule({0, 0.45f, 0}, {0, 1.45f, 0}, 0.5f), kFloor, {0, 0, 0},
             true, {0, 1, 0}, 0.05f},
        Pair{"LyingCapsuleOnFloor", WorldShape::Capsule({-1, 0.4f, 0}, {1, 0.4f, 0}, 0.5f), kFloor, {0, 0, 0},
             true, {0, 1, 0}, 0.1f},
        Pair{"CrossedCapsules", WorldShape::Capsule({-1, 0.8f, 0}, {1, 0.8f, 0}, 0.5f),
             WorldShape::Capsule({0, 0, -1}, {0, 0, 1}, 0.5f), {0, 0, 0}, true, {0, 1, 0}, 0.2f},
        Pair{"SpheresApart", WorldShape::Sphere({0, 0, 0}, 0.5f), WorldShape::Sphere({0, 0, 1.01f}, 0.5f), {0, 0, 0},
             false, {0, 0, 0}, 0}),
    test::CaseName());

// A thin board slid sideways into another, level with it: the way out is back the
// way it came, though the shallowest side points on.
TEST(FindContact, ABoxLevelWithAnotherGoesBackTheWayItCame) {
    const WorldShape board = WorldShape::Box({0, 0.9f, 0}, Quat(1, 0, 0, 0), {0.002f, 0.5f, 0.5f});
    const WorldShape other = WorldShape::Box({0, 0, 0}, Quat(1, 0, 0, 0), {0.002f, 0.5f, 0.5f});
    ShapeContact contact;
    ASSERT_TRUE(FindContact(board, other, {0.01f, 0, 0}, 0, contact));
    EXPECT_NEAR(glm::length(contact.normal - Vec3(-1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(contact.depth, 0.004f, 2e-3f);
}

// Rounded shapes a hair inside or outside a box (or its margin): a quick test that
// rules pairs out before the exact one must never rule out one that touches.
struct NearPair {
    const char* name;
    WorldShape rounded;
    WorldShape box;
    float margin;
    bool meets;
    float depth;
    Vec3 normal;  // from the box toward the rounded shape
};

class NearlyTouching : public ::testing::TestWithParam<NearPair> {};

TEST_P(NearlyTouching, MeetsExactlyWhenWithinTheRadiusAndMargin) {
    const NearPair& c = GetParam();
    ShapeContact contact;
    ASSERT_EQ(FindContact(c.rounded, c.box, {0, 0, 0}, c.margin, contact), c.meets);
    if (!c.meets) return;
    EXPECT_NEAR(contact.depth, c.depth, 2e-4f);
    EXPECT_NEAR(glm::length(contact.normal - c.normal), 0.0f, 1e-3f);
}

const Quat kTurned = AngleAxis(30, kUp);
const WorldShape kTurnedBox = WorldShape::Box({2, 1, -3}, kTurned, {1, 1, 2});
const WorldShape kFarFloor = WorldShape::Box({0, -0.5f, 3900}, Quat(1, 0, 0, 0), {50, 0.5f, 50});
const WorldShape kCube = WorldShape::Box({0, 0, 0}, Quat(1, 0, 0, 0), {1, 1, 1});

// A capsule along the turned box's long side, `gap` out from its face.
WorldShape BesideTheTurnedBox(float gap) {
    const Vec3 c = kTurnedBox.center;
    return WorldShape::Capsule(c + kTurned * Vec3(1 + gap, 0, -1), c + kTurned * Vec3(1 + gap, 0, 1), 0.5f);
}

// An upright capsule off the cube's vertical edge at x = z = 1, `out` along each axis.
WorldShape OffTheCubesEdge(float out) {
    return WorldShape::Capsule({1 + out, -0.5f, 1 + out}, {1 + out, 0.5f, 1 + out}, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NearlyTouching,
    ::testing::Values(
        NearPair{"StandingJustInTheFloorFarDownTheTrack",
                 WorldShape::Capsule({1, 0.499f, 3900.3f}, {1, 1.499f, 3900.3f}, 0.5f), kFarFloor, 0, true, 0.001f,
                 {0, 1, 0}},
        NearPair{"StandingJustAboveTheFloorFarDownTheTrack",
                 WorldShape::Capsule({1, 0.501f, 3900.3f}, {1, 1.501f, 3900.3f}, 0.5f), kFarFloor, 0, false, 0, {}},
        NearPair{"StandingJustAboveTheFloorWithinTheMargin",
                 WorldShape::Capsule({1, 0.501f, 3900.3f}, {1, 1.501f, 3900.3f}, 0.5f), kFarFloor, 0.01f, true,
                 -0.001f, {0, 1, 0}},
        NearPair{"LyingJustInsideATurnedBoxsSide", BesideTheTurnedBox(0.499f), kTurnedBox, 0, true, 0.001f,
                 kTurned * Vec3(1, 0, 0)},
        NearPair{"LyingJustOutsideATurnedBoxsSide", BesideTheTurnedBox(0.501f), kTurnedBox, 0, false, 0, {}},
        NearPair{"LyingOutsideATurnedBoxWithinTheMargin", BesideTheTurnedBox(0.505f), kTurnedBox, 0.01f, true,
                 -0.005f, kTurned * Vec3(1, 0, 0)},
        // Off an edge the gap along either face is less than the radius, the true one more or less.
        NearPair{"StandingJustInsideAnEdgesReach", OffTheCubesEdge(0.35f), kCube, 0, true, 0.5f - 0.35f * 1.41421356f,
                 {0.70711f, 0, 0.70711f}},
        NearPair{"StandingJustOutsideAnEdgesReach", OffTheCubesEdge(0.36f), kCube, 0, false, 0, {}},
        NearPair{"SphereJustInsideACornersReach", WorldShape::Sphere({1.28f, 1.28f, 1.28f}, 0.5f), kCube, 0, true,
                 0.5f - 0.28f * 1.7320508f, {0.57735f, 0.57735f, 0.57735f}},
        NearPair{"SphereJustOutsideACornersReach", WorldShape::Sphere({1.29f, 1.29f, 1.29f}, 0.5f), kCube, 0, false,
                 0, {}}),
    test::CaseName());

// An upright core over a box's footprint takes its distance out of the box as the
// square root of its rounded square: the same float, across the range that is used.
TEST(FindContact, SquareRootsOfRoundedSquaresGiveTheFloatBack) {
    int wrong = 0;
    for (float x = 1.1e-19f; x < 1e19f; x = std::nextafter(x * 1.0001f, 1e20f)) {
        const float square = x * x;
        if (std::sqrt(square) != x) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

// Trigger tests ask only whether two shapes meet: the quick answer must be the
// full test's, for shapes of every kind placed at random around a box, near the
// start of a map and far down it.
TEST(ShapesMeet, AnswersWhatFindContactAnswers) {
    Random random(5);
    auto point = [&](const Vec3& around, float spread) {
        return around + Vec3{random.Range(-spread, spread), random.Range(-spread, spread), random.Range(-spread, spread)};
    };
    int met = 0;
    int apart = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vec3 centre{random.Range(-40.0f, 40.0f), random.Range(0.0f, 3.0f), i % 2 == 0 ? 0.0f : 3900.0f};
        const Quat turn = i % 3 == 0 ? Quat(1, 0, 0, 0) : AngleAxis(random.Range(0.0f, 360.0f), glm::normalize(point({0, 1, 0}, 1)));
        const WorldShape box = WorldShape::Box(centre, turn, {random.Range(0.1f, 2.0f), random.Range(0.1f, 2.0f), random.Range(0.1f, 2.0f)});
        const Vec3 end = point(centre, 3);
        // Upright capsules, capsules at any slant, and spheres.
        const Vec3 other = i % 4 == 0 ? end + Vec3{0, random.Range(0.2f, 2.0f), 0} : i % 4 == 1 ? end : point(end, 1.5f);
        const WorldShape rounded = WorldShape::Capsule(end, other, random.Range(0.1f, 1.0f));
        const float margin = i % 5 == 0 ? 0.0f : 0.01f;
        ShapeContact contact;
        const bool full = FindContact(rounded, box, {0, 0, 0}, margin, contact);
        ASSERT_EQ(ShapesMeet(rounded, box, margin), full) << "pair " << i;
        ASSERT_EQ(ShapesMeet(box, rounded, margin), full) << "pair " << i << ", box first";
        ++(full ? met : apart);
    }
    // Both answers come up often enough for the comparison to mean something.
    EXPECT_GT(met, 500);
    EXPECT_GT(apart, 500);
}

TEST(FindContact, AMarginReportsShapesThatAreCloseButApart) {
    const WorldShape a = WorldShape::Box({0, 0.505f, 0}, Quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f});
    ShapeContact contact;
    EXPECT_FALSE(FindContact(a, kFloor, {0, 0, 0}, 0.001f, contact));
    ASSERT_TRUE(FindContact(a, kFloor, {0, 0, 0}, 0.01f, contact));
    EXPECT_NEAR(contact.depth, -0.005f, 1e-4f);
}

}  // namespace
}  // namespace evo
