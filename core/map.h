#pragma once
// Map: the script on each map template. Once its copy is in the scene it fits
// the track to the level's hero kind on its first frame (the ghost, the hero to
// evolve into, the per-hero pickups, the ground, the end portals, the boss and
// the water), and after the fight it lifts the end-portal platform.

#include <vector>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"

namespace evo {

class Enemy;
class FightBox;
class MeshRenderer;
class Portal;

class Map : public QZBehaviour {
    EVO_TYPE(Map)

public:
    // Seconds the platforms take to move after the fight.
    static constexpr float kPlatformMoveDuration = 1.5f;

    // Water look of the level.
    WaterType waterType = WaterType::BlueWater;
    // Lowest difficulty step (0, 1 or 2) at which the map may be chosen.
    int difficulty = 0;
    // Editor flag; nothing reads it.
    bool newMap = false;
    // Hero kinds the map is built for.
    std::vector<HeroType> tags;
    // The hero kind the map was set up for (written at set-up).
    HeroType heroType = HeroType::HeroGhost;
    // Parent of every pickup of the track.
    Ref<Transform> collectablesParent;
    // Where the runner starts a level.
    Ref<Transform> playerStartPos;
    // Ground renderers that take the dark material in Dark mode.
    std::vector<Ref<MeshRenderer>> meshrends;
    // The platform with the walls that close the end of the track.
    Ref<Transform> wallsPlatform;
    // The platform with the two end portals.
    Ref<Transform> portalsPlatfrom;
    // Where the portal platform rises to.
    Ref<Transform> platfromPosUp;
    // Where the wall platform sinks to.
    Ref<Transform> platformPosDown;
    // The fight arena.
    Ref<FightBox> fightBox;
    // Camera pose for the fight.
    Ref<Transform> camTarget;
    // End portals keep the hero kinds set on them in the editor.
    bool fixedSpecificPortals = false;
    // The two end portals.
    Ref<Portal> portal_1;
    Ref<Portal> portal_2;
    // On the template: the boss placeholder; after set-up: the level's boss copy.
    Ref<Enemy> enemy;

    // Fits the map to hero kind `heroType`: ghost, hero to evolve to, pickups, ground, end portals.
    void InitMap(HeroType heroType);
    // Hides the placeholder and puts the level's boss copy in its pose.
    void SetUpEnemy();
    // The runner's starting ghost for `ht`.
    void SetUpStartingGhost(HeroType ht);
    // Shows the `ht` look of every pickup under collectablesParent.
    void SetCollectables(HeroType ht);
    // Dark mode: the ground renderers take the toolkit's dark material.
    void SetUpGroundsMaterials();
    // Draws the two end portals' hero kinds (never the one just played when three or more are unlocked).
    void SetUpEndPortals(HeroType ht);
    // After the fight: walls down, portals up, then the runner sets off again.
    void ShowPortalsPlatform();
    // Fades out every saw of the map.
    void FadeAllObstacles();

    // Editor values.
    void Reflect(Reflector& r) override;
    // The set-up for the level flow controller's hero kind.
    void OnFirstFrame() override;
};

}  // namespace evo
