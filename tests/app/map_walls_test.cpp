// Every shipped map leaves a runner that cannot smash a wall a way round it:
// beside each wall, the solid things at the runner's height (other walls, the
// rails, blocks) leave a gap across the track wider than the runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/map.h"
#include "core/qz_behaviour.h"
#include "core/resources_manager.h"
#include "engine/physics/collider.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// The runner's round body, and the height band it fills above the ground.
constexpr float kRunnerWidth = 1.0f;
constexpr float kRunnerLow = 0.1f, kRunnerHigh = 2.0f;
// The track lies within this distance of its middle line, rails included.
constexpr float kTrackReach = 6.0f;

// Part of a wall on the track (the arena's walls close the fight on purpose).
bool UnderATrackWall(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        if (o->Name().starts_with("BigWall") || o->Name().starts_with("HarleyWall")) return true;
    }
    return false;
}

// The widest gap across the track that the solid bounds in `solids` leave within z [z0, z1].
float WidestGap(const std::vector<Bounds>& solids, float z0, float z1) {
    std::vector<std::pair<float, float>> blocked;
    for (const Bounds& b : solids) {
        if (b.max.z > z0 && b.min.z < z1) blocked.emplace_back(b.min.x, b.max.x);
    }
    std::sort(blocked.begin(), blocked.end());
    float widest = 0, from = -kTrackReach;
    for (const auto& [x0, x1] : blocked) {
        widest = std::max(widest, x0 - from);
        from = std::max(from, x1);
    }
    return std::max(widest, kTrackReach - from);
}

TEST(MapWalls, EveryWallOfEveryMapLeavesAWayRound) {
    MainSceneRig rig;
    const std::vector<Ref<Map>>& maps = QZBehaviour::RESOURCESMANAGER->maps();
    ASSERT_FALSE(maps.empty());
    for (const Ref<Map>& map : maps) {
        SCOPED_TRACE(map->Owner().Name());
        std::vector<Collider*> colliders;
        map->Owner().GetComponentsInChildren<Collider>(colliders, true);
        std::vector<Bounds> solids, walls;
        for (const Collider* collider : colliders) {
            if (collider->IsTrigger()) continue;
            const Bounds b = collider->WorldBounds();
            if (b.max.y < kRunnerLow || b.min.y > kRunnerHigh) continue;
            solids.push_back(b);
            if (UnderATrackWall(collider->Owner())) walls.push_back(b);
        }
        EXPECT_FALSE(walls.empty() && map->Owner().Name() == "Map0") << "the first map's walls were not found";
        for (const Bounds& wall : walls) {
            EXPECT_GT(WidestGap(solids, wall.min.z, wall.max.z), kRunnerWidth)
                << "no way round the wall at z " << wall.Center().z;
        }
    }
}

}  // namespace
}  // namespace evo::test
