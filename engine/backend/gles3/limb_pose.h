#pragma once
// LimbPose: procedural poses of a body's limbs, one per animation state, so the
// bodies move without skinned clips. A pose turns (and for the body, lifts)
// each limb relative to its authored local pose; it never writes the scene.
//
// Convention: a body is the object that carries an Animator; its limbs are the
// first descendants named "Body", "Head", "ArmL", "ArmR", "LegL" and "LegR"
// (any of them may be missing). Arms and legs turn about their own origin, so
// put each limb's origin at its joint (shoulder, hip, neck). Angles are Euler
// degrees about the limb's local axes: X swings forward and back, Z raises
// sideways, Y twists.
//
// States are looked up by the animator's current state name. Looping states
// (idle, run, swim, fly, dance, charge) cycle once per clip length; one-shot
// states play their motion over the first clip length and hold the end. The
// phase is the animator's normalized time, so its playback speed (and a speed
// of 0, which freezes it) shows in the pose. Unknown names get the idle pose.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/math.h"

namespace evo {

enum class Limb { Body, Head, ArmL, ArmR, LegL, LegR };
inline constexpr std::size_t kLimbCount = 6;

// The child name each limb is found by.
std::string_view LimbName(Limb limb);

// One limb's change from its authored pose.
struct LimbOffset {
    // Euler degrees about the limb's local axes.
    Vec3 rotation{0, 0, 0};
    // Units along the limb's parent axes (used for the body's bob and fall).
    Vec3 translation{0, 0, 0};
};

// The motion families the states map to.
enum class PoseKind {
    Idle, Run, Swim, Land, Fly, Fire, Tripping, Dancing, Die, Punching, Dash, PunchCharge, StartCast,
    EndCast, Attack, TakeHit,
};

// The family of the state named `state` ("Moving" and "Run" run, "Start" and
// "Idle" idle, "Swimming" swims, the boss's "Attack" and "TakeHit"...).
PoseKind PoseKindOf(std::string_view state);

struct BodyPose {
    std::array<LimbOffset, kLimbCount> limbs{};
    const LimbOffset& operator[](Limb limb) const { return limbs[static_cast<std::size_t>(limb)]; }
    LimbOffset& operator[](Limb limb) { return limbs[static_cast<std::size_t>(limb)]; }
};

// The pose of `kind` at `normalizedTime` clip lengths into the state.
BodyPose PoseAt(PoseKind kind, float normalizedTime);

}  // namespace evo
