/*
 * Checks ray casts and sphere overlap queries against small scenes whose colliders stand at known
 * places, so the expected distances, normals and counts can be worked out by hand. Two fixtures
 * build the scenes afresh for each test. A table of cases runs through one test body per query,
 * and separate tests cover colliders switched off or moved and a smaller sphere. No test here runs
 * a physics step, so the queries must answer from the scene as it stands at the moment of the
 * call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/engine/physics/physics_fixture.h"

namespace evo::test {
namespace {

// Along +z from the origin: a trigger box at z = 3, a box at z = 5, a sphere at
// z = 8, a capsule lying across the ray at z = 11; a box around the origin.
class RaycastScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Sizes are full edge lengths: this box reaches from -1 to 1, the trigger's near face is
        // at z = 3 - 0.5 = 2.5 and the next box's at 5 - 0.5 = 4.5. The case table is worked out
        // from these places, so moving anything here means redoing its distances.
        world.Box("Around", {0, 0, 0}, {2, 2, 2});
        world.Box("Trigger", {0, 0, 3}, {1, 1, 1}).SetTrigger(true);
        world.Box("Box", {0, 0, 5}, {1, 1, 1});
        world.Object("Ball", {0, 0, 8}).AddComponent<SphereCollider>().SetRadius(0.5f);
        auto& capsule = world.Object("Capsule", {0, 0, 11}).AddComponent<CapsuleCollider>();
        // The height is left at its default. The "CapsuleEndCap" case counts on it: the ray from x
        // = 3 travels 2, so the cap must end at x = 1.
        capsule.SetDirection(CapsuleDirection::X);
        capsule.SetRadius(0.25f);
    }
    PhysicsScene world;
};

// One cast and its expected result. The distance and normal are compared only when a hit is
// expected, so the rows without one leave them at zero.
struct Ray {
    const char* name;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    bool includeTriggers;
    const char* expected;  // "" for no hit
    float distance;
    Vec3 normal;
};

// The parameter comes from WithParamInterface and not TestWithParam, because the fixture already
// derives from ::testing::Test and a second copy of that base would be ambiguous.
class RaycastCases : public RaycastScene, public ::testing::WithParamInterface<Ray> {};

TEST_P(RaycastCases, HitsTheNearestColliderWithinTheMaximumDistance) {
    const Ray& ray = GetParam();
    RaycastHit hit;
    const bool found = world.world.Raycast(ray.origin, ray.direction, ray.maxDistance, hit, ray.includeTriggers);
    // A row without a hit ends here, so the hit's fields go unread and the zero direction never
    // reaches the normalize call below.
    if (std::string(ray.expected).empty()) {
        EXPECT_FALSE(found);
        return;
    }
    // Must be an ASSERT: the next line follows hit.collider, which means something only after a
    // hit.
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->Owner().Name(), ray.expected);
    EXPECT_NEAR(hit.distance, ray.distance, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - ray.normal), 0.0f, 1e-4f);
    // Distance is measured in world units, not in multiples of the direction given. For (0, 0, 7)
    // the box is still 4.5 away, not 4.5 / 7.
    const Vec3 direction = glm::normalize(ray.direction);
    EXPECT_NEAR(glm::length(hit.point - (ray.origin + direction * ray.distance)), 0.0f, 1e-4f);
}

// The box's near face at 4.5 lies between the two maximums: 4.4 stops short of it and 4.6 gets
// there. For the round shapes the radius comes off the centre distance: the ball gives 8 - 0.5 - 6
// = 1.5, the capsule's side 11 - 0.25 - 9 = 1.75.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCases,
    ::testing::Values(
        // The ray starts inside "Around": that box is not hit.
        Ray{"TriggersIncludedByDefault", {0, 0, 0}, {0, 0, 1}, 50, true, "Trigger", 2.5f, {0, 0, -1}},
        Ray{"TriggersLeftOut", {0, 0, 0}, {0, 0, 1}, 50, false, "Box", 4.5f, {0, 0, -1}},
        Ray{"NothingBeyondTheMaximum", {0, 0, 0}, {0, 0, 1}, 4.4f, false, "", 0, {0, 0, 0}},
        Ray{"JustWithinTheMaximum", {0, 0, 0}, {0, 0, 1}, 4.6f, false, "Box", 4.5f, {0, 0, -1}},
        Ray{"DirectionNeedNotBeUnit", {0, 0, 0}, {0, 0, 7}, 50, false, "Box", 4.5f, {0, 0, -1}},
        Ray{"SphereSurface", {0, 0, 6}, {0, 0, 1}, 50, true, "Ball", 1.5f, {0, 0, -1}},
        Ray{"CapsuleSide", {0, 0, 9}, {0, 0, 1}, 50, true, "Capsule", 1.75f, {0, 0, -1}},
        Ray{"CapsuleEndCap", {3, 0, 11}, {-1, 0, 0}, 50, true, "Capsule", 2.0f, {1, 0, 0}},
        Ray{"FromAboveOntoTheBox", {0, 10, 5}, {0, -1, 0}, 50, true, "Box", 9.5f, {0, 1, 0}},
        Ray{"AwayFromEverything", {0, 0, 0}, {0, 0, -1}, 50, true, "", 0, {0, 0, 0}},
        Ray{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, 50, true, "", 0, {0, 0, 0}}),
    CaseName());

// Covers both ways of taking a collider out: disabling the component and deactivating its object.
// With the trigger and the box gone, the ball is the next thing along the ray.
TEST_F(RaycastScene, ADisabledColliderIsNotHit) {
    world.scene.Find("Trigger")->GetComponent<BoxCollider>()->SetEnabled(false);
    world.scene.Find("Box")->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(world.world.Raycast({0, 0, 0}, {0, 0, 1}, 50, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "Ball");
}

TEST_F(RaycastScene, SeesAColliderMovedSinceTheLastStep) {
    // Centre 2 puts the near face at 1.5. The old place would give 4.5, so a stale position shows
    // up in the distance even though the name would match.
    world.scene.Find("Box")->GetTransform().SetPosition({0, 0, 1.5f + 0.5f});
    RaycastHit hit;
    ASSERT_TRUE(world.world.Raycast({0, 0, 0}, {0, 0, 1}, 50, hit, false));
    EXPECT_EQ(hit.collider->Owner().Name(), "Box");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

// Five small spheres around (0, 0, 0) within 3, a sixth at 6, one of them a trigger.
class OverlapSphereScene : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i) {
            // The centres are at x = -4, -2, 0, 2, 4 with z = 1. The outermost two are sqrt(16 +
            // 1), about 4.12, from the origin and so within a radius of 5, while "Far" begins at 6
            // - 0.25 = 5.75.
            auto& s = world.Object("Near" + std::to_string(i), {2.0f * float(i) - 4.0f, 0, 1}).AddComponent<SphereCollider>();
            s.SetRadius(0.25f);
            if (i == 4) s.SetTrigger(true);
        }
        world.Object("Far", {0, 0, 6}).AddComponent<SphereCollider>().SetRadius(0.25f);
    }
    PhysicsScene world;
};

struct Overlap {
    const char* name;
    std::size_t bufferSize;
    bool includeTriggers;
    std::size_t expected;
};

class OverlapSphereCases : public OverlapSphereScene, public ::testing::WithParamInterface<Overlap> {};

TEST_P(OverlapSphereCases, FillsAtMostTheBufferAndReturnsTheCount) {
    const Overlap& c = GetParam();
    // The array keeps its 8 null slots whatever the case's buffer size, so a write past the end of
    // the span is caught by the last loop.
    std::array<Collider*, 8> buffer{};
    const std::size_t count =
        world.world.OverlapSphere({0, 0, 0}, 5, std::span<Collider*>(buffer.data(), c.bufferSize), c.includeTriggers);
    EXPECT_EQ(count, c.expected);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_NE(buffer[i], nullptr);
        names.push_back(buffer[i]->Owner().Name());
        EXPECT_NE(names.back(), "Far");
        if (!c.includeTriggers) {
            EXPECT_NE(names.back(), "Near4");
        }
    }
    // Sorting puts equal names side by side, so std::unique returns the end only if no collider
    // was reported twice.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    for (std::size_t i = count; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], nullptr);  // untouched
}

// Five spheres are in reach, four without the trigger "Near4". A smaller buffer caps the count at
// its own size; which three fill a buffer of three is left open.
INSTANTIATE_TEST_SUITE_P(Buffers, OverlapSphereCases,
                         ::testing::Values(Overlap{"RoomForAll", 8, true, 5}, Overlap{"BufferOfThree", 3, true, 3},
                                           Overlap{"BufferOfFive", 5, true, 5},
                                           Overlap{"TriggersLeftOut", 8, false, 4}, Overlap{"EmptyBuffer", 0, true, 0}),
                         CaseName());

TEST_F(OverlapSphereScene, CountsOnlyWhatTheSphereReaches) {
    std::array<Collider*, 8> buffer{};
    // Radius 1.2 from (0, 0, 0) reaches "Near2" at distance 1 only.
    ASSERT_EQ(world.world.OverlapSphere({0, 0, 0}, 1.2f, buffer), 1u);
    EXPECT_EQ(buffer[0]->Owner().Name(), "Near2");
}

}  // namespace
}  // namespace evo::test
