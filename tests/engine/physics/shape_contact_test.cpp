#include <gtest/gtest.h>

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

TEST(FindContact, AMarginReportsShapesThatAreCloseButApart) {
    const WorldShape a = WorldShape::Box({0, 0.505f, 0}, Quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f});
    ShapeContact contact;
    EXPECT_FALSE(FindContact(a, kFloor, {0, 0, 0}, 0.001f, contact));
    ASSERT_TRUE(FindContact(a, kFloor, {0, 0, 0}, 0.01f, contact));
    EXPECT_NEAR(contact.depth, -0.005f, 1e-4f);
}

}  // namespace
}  // namespace evo
