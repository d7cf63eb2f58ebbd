/*
 * Turns the colliders of a map copy into a sorted list of boxes the bot can steer by. Watch runs
 * once per map: it classifies each collider and keeps the ones that matter in things_. Look then
 * walks things_ each frame, drops what is out of view, reads labels and logos, and refills
 * sightings_. Look hands out that same vector, so a reference kept by a caller changes with the
 * next Look or Watch.
 */
#include "app/bot/track_view.h"

#include <algorithm>
#include <charconv>

#include "core/map.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/text_label.h"
#include "track/collectable.h"
#include "track/gem.h"
#include "track/magnet.h"
#include "track/portal.h"
#include "track/saw.h"
#include "track/wall.h"

namespace evo {

namespace {

// What a collider stands for, from the script or the tag on its object; false: nothing that matters.
bool Classify(const SceneObject& object, SightKind& kind) {
    // Scripts are asked before tags, so an object with a Portal counts as a gate or end portal
    // whatever its tag says.
    if (const Portal* portal = object.GetComponent<Portal>()) {
        kind = portal->isLevelPortal ? SightKind::Gate : SightKind::HeroPortal;
    } else if (object.GetComponent<Collectable>() != nullptr) {
        kind = SightKind::Pickup;
    } else if (object.GetComponent<Gem>() != nullptr) {
        kind = SightKind::Gem;
    } else if (object.GetComponent<Magnet>() != nullptr) {
        kind = SightKind::Magnet;
    } else if (const Saw* saw = object.GetComponent<Saw>()) {
        kind = saw->isSpike ? SightKind::Spike : SightKind::Saw;
    } else if (object.GetComponent<Wall>() != nullptr) {
        kind = SightKind::Wall;
    } else if (object.CompareTag("BigWall")) {
        kind = SightKind::BigWall;
    } else if (object.CompareTag("Death")) {
        kind = SightKind::Deadly;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Everything after the sign must parse as one number: "x2" gives Multiplication and 2, while "+1a"
// fails because the parse stops before the end. op may already be written when the result is
// false, so both outputs count only on true.
bool ReadGateLabel(std::string_view label, LevelPortalType& op, int& value) {
    if (label.size() < 2) return false;
    switch (label.front()) {
        case '+': op = LevelPortalType::Addition; break;
        case '-': op = LevelPortalType::Subtraction; break;
        case 'x': op = LevelPortalType::Multiplication; break;
        case '%': op = LevelPortalType::Division; break;
        default: return false;
    }
    const char* end = label.data() + label.size();
    const auto [ptr, ec] = std::from_chars(label.data() + 1, end, value);
    return ec == std::errc() && ptr == end;
}

TrackView::TrackView() {
    colliders_.reserve(kRoomForThings);
    things_.reserve(kRoomForThings);
    sightings_.reserve(kRoomForThings);
}

void TrackView::Watch(Map& map) {
    things_.clear();
    colliders_.clear();
    map.Owner().GetComponentsInChildren<Collider>(colliders_, true);
    for (Collider* collider : colliders_) {
        SightKind kind;
        if (!Classify(collider->Owner(), kind)) continue;
        things_.push_back({kind, collider, collider->Owner().GetComponent<Portal>()});
    }
    sightings_.clear();
    // Look adds at most one sighting per thing, so with this room its push_back does not allocate
    // during play.
    sightings_.reserve(things_.size());
}

const std::vector<Sighting>& TrackView::Look(Vec3 runner) {
    sightings_.clear();
    for (const Thing& thing : things_) {
        const Collider* volume = thing.volume.Get();
        // Gone from the screen: taken, smashed, passed or never raised.
        if (volume == nullptr || !volume->IsLive()) continue;
        const Bounds box = volume->WorldBounds();
        // A box stays while part of it lies in the window: with the runner at z 100, one ending at
        // 98.4 is dropped and one starting at 144 is kept.
        if (box.max.z < runner.z - kBehind || box.min.z > runner.z + kViewDistance) continue;
        if (box.max.y < runner.y - kBelowSight) continue;
        Sighting seen{thing.kind, box.min.x, box.max.x, box.min.z, box.max.z};
        if (const Portal* portal = thing.portal.Get()) {
            if (thing.kind == SightKind::Gate) {
                const TextLabel* label = portal->tDisplay.Get();
                // A gate whose label cannot be read is left out whole; otherwise it would pass for
                // an Addition of 0.
                if (label == nullptr || !ReadGateLabel(label->GetText(), seen.op, seen.value)) continue;
            } else {
                seen.hero = portal->heroType;
            }
        }
        sightings_.push_back(seen);
    }
    std::sort(sightings_.begin(), sightings_.end(),
              [](const Sighting& a, const Sighting& b) { return a.zMin < b.zMin; });
    return sightings_;
}

}  // namespace evo
