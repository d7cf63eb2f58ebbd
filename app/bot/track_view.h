#pragma once
// TrackView: what the bot sees of the track, as a player would: the gates with
// their labels, the pickups, the saws and spike blocks, the walls, the deadly
// water or lava, and the end portals with the hero kind they show, each as a
// box on the ground ahead of the runner. Nothing hidden is read (no boss to
// come, no random draw): only where things stand and what they show.
//
// Watch() lists the things of a new map copy once (a level rebuild may
// allocate); Look() then fills the sightings in view each frame from the list,
// into reserved storage.

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/shared_types.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "track/level_portal_type.h"

namespace evo {

class Collider;
class Map;
class Portal;

// The kinds of things on a track that matter to the runner.
enum class SightKind {
    Gate,       // a level gate; its label gives the operation and the number
    Pickup,     // a level pickup (+1)
    Gem,        // a gem
    Magnet,     // a magnet pickup
    Saw,        // a saw blade: trips, kills a bubble, smashed by Hulk and SharkMan
    Spike,      // a spike block: like a saw, never smashed
    Wall,       // a brick wall only Harley at her last stage breaks
    BigWall,    // a wall Hulk and SharkMan smash
    Deadly,     // water or lava: only water-going heroes cross it
    HeroPortal  // an end portal that leads to the hero kind it shows
};

// One thing in view: its box on the ground (world x and z extents) and what it shows.
struct Sighting {
    SightKind kind = SightKind::Pickup;
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    // Gates: the operation and the number read off the label.
    LevelPortalType op = LevelPortalType::Addition;
    int value = 0;
    // End portals: the hero kind on the logo.
    HeroType hero = HeroType::HeroGhost;
};

// Reads a gate's label ("+10", "-5", "x2", "%2"); false when it shows no operation.
bool ReadGateLabel(std::string_view label, LevelPortalType& op, int& value);

class TrackView {
public:
    // Room for several times the colliders of the largest map, so that even the
    // first Watch grows nothing.
    static constexpr std::size_t kRoomForThings = 512;

    TrackView();

    // How far ahead the runner's view reaches, in scene units.
    static constexpr float kViewDistance = 45;
    // Things just behind the runner's centre still touch it.
    static constexpr float kBehind = 1.5f;
    // What lies lower than this under the runner's feet is out of sight below
    // the ground (the pit that catches a fall off the track), not on the track.
    static constexpr float kBelowSight = 3;

    // Lists the things of `map` (a new level). Replaces what was watched before.
    void Watch(Map& map);
    // Every collider of the watched map, hidden ones too.
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    // The things in view ahead of a runner standing at `runner`, nearest first.
    const std::vector<Sighting>& Look(Vec3 runner);

private:
    struct Thing {
        SightKind kind;
        Ref<Collider> volume;
        Ref<Portal> portal;  // gates and end portals: what the label or logo shows
    };

    // Kept between levels so that watching a new map allocates nothing once warm.
    std::vector<Collider*> colliders_;
    std::vector<Thing> things_;
    std::vector<Sighting> sightings_;
};

}  // namespace evo
