// The magnet on the shipped content: a bobbing level pickup beside the runner
// is caught, homes in and is collected.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "core/map.h"
#include "core/qz_behaviour.h"
#include "engine/physics/rigid_body.h"
#include "runner/character.h"
#include "runner/player.h"
#include "tests/support/main_scene_rig.h"
#include "track/collectable.h"

namespace evo::test {
namespace {

// Sideways from the pickup to the runner, inside the magnet's reach.
constexpr float kBeside = 3;

TEST(MagnetOnShippedPickups, ABobbingPickupBesideTheRunnerHomesInAndIsCollected) {
    MainSceneRig rig;
    rig.Tick(10);
    rig.Click("Canvas/MenuHome/Play");
    Character& runner = *QZBehaviour::PLAYER->character;
    std::vector<Collectable*> pickups;
    rig.TheGame().map->Owner().GetComponentsInChildren<Collectable>(pickups, false);
    ASSERT_FALSE(pickups.empty());
    Collectable& pickup = *pickups.back();
    ASSERT_TRUE(pickup.canFloat) << "the shipped pickups bob";
    rig.Tick(30);  // well into its bobbing

    // The runner stands still beside it, toward the middle of the track.
    runner.isMoving = false;
    const Vec3 at = pickup.GetTransform().Position();
    const Vec3 from = runner.GetTransform().Position();
    RigidBody& body = *runner.rbCharacter();
    body.MovePosition({at.x > 0 ? at.x - kBeside : at.x + kBeside, from.y, at.z});
    rig.Tick();
    const int level = runner.characterLevel;
    QZBehaviour::PLAYER->magnetActive = true;
    rig.Tick(3);
    ASSERT_TRUE(pickup.pulledByMagnet);
    const float before = glm::distance(pickup.GetTransform().Position(), runner.GetTransform().Position());
    rig.Tick(2);
    EXPECT_LT(glm::distance(pickup.GetTransform().Position(), runner.GetTransform().Position()), before - 0.5f)
        << "the caught pickup stays on its bobbing path";
    ASSERT_TRUE(rig.TickUntil([&] { return !pickup.Owner().ActiveSelf(); }, 60)) << "never collected";
    EXPECT_GT(runner.characterLevel, level);
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

}  // namespace
}  // namespace evo::test
