#include "track/magnet_pull.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/track/track_rig.h"
#include "track/collectable.h"
#include "track/gem.h"

namespace evo::test {
namespace {

struct PullCase {
    const char* name;
    const char* tag;
    // Adds the pickup's script and says whether the magnet caught it.
    std::function<std::function<bool()>(SceneObject&)> addScript;
    // The reward counter the contact dispatch raises (runner level or gems).
    std::function<int(const TrackRig&)> reward;
};

template <class T>
std::function<bool()> AddPickup(SceneObject& object) {
    T& script = object.AddComponent<T>();
    return [&script] { return script.pulledByMagnet; };
}

class MagnetPullTest : public ::testing::TestWithParam<PullCase> {
protected:
    // A pickup at `position`, under a turned and scaled holder so that a local-space step would show.
    SceneObject& PlacePickup(const Vec3& position, std::function<bool()>& pulled) {
        Scene::BuildScope build(rig.h.scene);
        SceneObject& holder = rig.h.scene.CreateObject("Holder");
        holder.GetTransform().SetEulerAngles({0, 90, 0});
        holder.GetTransform().SetLocalScale(Vec3(2));
        BoxCollider& box = rig.AddBox(GetParam().name, position, {0.5f, 0.5f, 0.5f}, GetParam().tag, true);
        box.Owner().SetParent(&holder, true);
        pulled = GetParam().addScript(box.Owner());
        return box.Owner();
    }

    TrackRig rig{HeroType::HeroFlash};
};

TEST_P(MagnetPullTest, APickupInReachHomesInAtItsSpeedUntilCollected) {
    const PullCase& c = GetParam();
    std::function<bool()> nearPulled;
    std::function<bool()> farPulled;
    SceneObject& nearPickup = PlacePickup({4, 0.5f, 0}, nearPulled);
    SceneObject& farPickup = PlacePickup({-6, 0.5f, 0}, farPulled);
    rig.Play();
    rig.runner->isMoving = false;
    rig.player->magnetActive = true;
    const int rewardBefore = c.reward(rig);

    rig.h.Step();
    ASSERT_TRUE(nearPulled());
    const Vec3 caught = nearPickup.GetTransform().Position();
    rig.h.Step(2);
    const Vec3 step = nearPickup.GetTransform().Position() - caught;
    // Two frames at 25 units per second, in world space, straight at the runner.
    EXPECT_NEAR(step.x, -kMagnetPullSpeed * 2 / 60, 1e-3f);
    EXPECT_NEAR(step.y, 0, 1e-3f);
    EXPECT_NEAR(step.z, 0, 1e-3f);

    rig.Run(0.5f);
    EXPECT_FALSE(nearPickup.ActiveSelf());
    EXPECT_EQ(c.reward(rig), rewardBefore + 1);
    // Out of the magnet's reach: left where it stands.
    EXPECT_FALSE(farPulled());
    EXPECT_TRUE(farPickup.ActiveSelf());
    EXPECT_NEAR(farPickup.GetTransform().Position().x, -6, 1e-4f);
    EXPECT_EQ(rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pickups, MagnetPullTest,
    ::testing::Values(PullCase{"Collectable", "Collectable", AddPickup<Collectable>,
                               [](const TrackRig& r) { return r.runner->characterLevel; }},
                      PullCase{"Gem", "Gem", AddPickup<Gem>, [](const TrackRig& r) { return r.player->gems; }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace evo::test
