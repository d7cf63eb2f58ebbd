/*
 * Computes where a body's limbs go for a named animation state at a given time. PoseKindOf maps
 * the state name to a motion family, and PoseAt evaluates that family's formula into offsets from
 * the authored pose. Looping motions feed the time to sine and cosine, which repeat by themselves;
 * one-shot motions go through Once, Hump or Ease, which clamp it. Nothing is stored between calls,
 * so the same kind and time give the same pose.
 */
#include "engine/backend/gles3/limb_pose.h"

#include <algorithm>
#include <cmath>

namespace evo {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

struct NamedKind {
    std::string_view name;
    PoseKind kind;
};

// Names match exactly, case included, and several may share a kind. A state missing here gets the
// idle pose.
constexpr NamedKind kStates[] = {
    {"Idle", PoseKind::Idle},           {"Start", PoseKind::Idle},
    {"Moving", PoseKind::Run},          {"Run", PoseKind::Run},
    {"Swim", PoseKind::Swim},           {"Swimming", PoseKind::Swim},
    {"Land", PoseKind::Land},           {"Fly", PoseKind::Fly},
    {"Fire", PoseKind::Fire},           {"Tripping", PoseKind::Tripping},
    {"Dancing", PoseKind::Dancing},     {"Die", PoseKind::Die},
    {"Punching", PoseKind::Punching},   {"Dash", PoseKind::Dash},
    {"PunchCharge", PoseKind::PunchCharge}, {"StartCast", PoseKind::StartCast},
    {"EndCast", PoseKind::EndCast},     {"Attack", PoseKind::Attack},
    {"TakeHit", PoseKind::TakeHit},
};

// 0..1 through a one-shot motion, held at the end.
float Once(float t) { return std::clamp(t, 0.0f, 1.0f); }
// Up and back down over a one-shot motion.
float Hump(float t) { return std::sin(kPi * Once(t)); }
// Smooth 0..1 over a one-shot motion.
float Ease(float t) {
    // The slope is zero at both ends, so motions start and stop softly: 0.25 gives 0.0625 * 2.5 =
    // 0.156, and 0.5 gives 0.5.
    const float x = Once(t);
    return x * x * (3 - 2 * x);
}

}  // namespace

std::string_view LimbName(Limb limb) {
    // Indexed by the enum value, so the order must match Limb.
    static constexpr std::string_view kNames[kLimbCount] = {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};
    return kNames[static_cast<std::size_t>(limb)];
}

PoseKind PoseKindOf(std::string_view state) {
    for (const NamedKind& s : kStates) {
        if (s.name == state) return s.kind;
    }
    return PoseKind::Idle;
}

BodyPose PoseAt(PoseKind kind, float t) {
    // Offsets start at zero, so a limb that a case does not mention keeps its authored pose.
    BodyPose p;
    const float s = std::sin(kTwoPi * t);
    const float c = std::cos(kTwoPi * t);
    switch (kind) {
        case PoseKind::Idle:
            p[Limb::Body].translation.y = 0.02f * s;
            p[Limb::ArmL].rotation = {4 * s, 0, 6};
            p[Limb::ArmR].rotation = {-4 * s, 0, -6};
            // Cosine puts the nod a quarter cycle ahead of the body's bob, so the two do not peak
            // together.
            p[Limb::Head].rotation.x = 2 * c;
            break;
        case PoseKind::Run:
            // The absolute value lifts the body twice per cycle, once for each stride.
            p[Limb::Body].translation.y = 0.06f * std::abs(s);
            p[Limb::Body].rotation.x = 8;
            // Legs swing against each other, and each arm against the leg on its side. At t = 0.25
            // the left leg is at 40, the right at -40, the left arm at -35 and the right at 35.
            p[Limb::LegL].rotation.x = 40 * s;
            p[Limb::LegR].rotation.x = -40 * s;
            p[Limb::ArmL].rotation.x = -35 * s;
            p[Limb::ArmR].rotation.x = 35 * s;
            break;
        case PoseKind::Swim:
            p[Limb::Body].rotation.x = 70;
            p[Limb::Body].translation.y = -0.3f;
            // The arms make a full turn per cycle, half a turn apart, so the end of a cycle meets
            // its start. At t = 0.25 they are at -90 and 90.
            p[Limb::ArmL].rotation.x = -360 * t;
            p[Limb::ArmR].rotation.x = -360 * t + 180;
            // Two kicks for each turn of the arms.
            p[Limb::LegL].rotation.x = 15 * std::sin(2 * kTwoPi * t);
            p[Limb::LegR].rotation.x = -15 * std::sin(2 * kTwoPi * t);
            break;
        case PoseKind::Land: {
            // Hump is back at zero when t reaches 1, so the pose held afterwards is the authored
            // one.
            const float crouch = Hump(t);
            p[Limb::Body].translation.y = -0.2f * crouch;
            p[Limb::LegL].rotation.x = -30 * crouch;
            p[Limb::LegR].rotation.x = -30 * crouch;
            p[Limb::ArmL].rotation.z = 50 * crouch;
            p[Limb::ArmR].rotation.z = -50 * crouch;
            break;
        }
        case PoseKind::Fly:
            p[Limb::Body].rotation.x = 70;
            p[Limb::Body].translation.y = 0.05f * s;
            p[Limb::ArmL].rotation.x = -170;
            p[Limb::ArmR].rotation.x = -170;
            p[Limb::LegL].rotation.x = 8 * s;
            p[Limb::LegR].rotation.x = -8 * s;
            break;
        case PoseKind::Fire: {
            // Three times the speed: the arms are fully raised at t = 1/3 and stay there, while
            // the body's kick below spans the whole clip.
            const float aim = Ease(t * 3);
            p[Limb::ArmR].rotation.x = -90 * aim;
            p[Limb::ArmL].rotation.x = -90 * aim;
            p[Limb::Body].rotation.x = -6 * Hump(t);
            break;
        }
        case PoseKind::Tripping: {
            // Ease stays at 1 after the clip, so the body remains down instead of getting up.
            const float fall = Ease(t);
            p[Limb::Body].rotation.x = 65 * fall;
            p[Limb::Body].translation.y = -0.3f * fall;
            p[Limb::ArmL].rotation.x = -100 * fall;
            p[Limb::ArmR].rotation.x = -100 * fall;
            break;
        }
        case PoseKind::Dancing:
            p[Limb::Body].rotation.y = 25 * s;
            // Cosine makes the body highest as the twist passes the middle and lowest at either
            // extreme.
            p[Limb::Body].translation.y = 0.05f * std::abs(c);
            // Adding the same sway to both arms tilts them together: the left moves between 105
            // and 155, the right between -155 and -105.
            p[Limb::ArmL].rotation.z = 130 + 25 * s;
            p[Limb::ArmR].rotation.z = -130 + 25 * s;
            // Only one leg moves at a time: the left while s is positive, the right while it is
            // negative.
            p[Limb::LegL].rotation.z = 10 * std::max(0.0f, s);
            p[Limb::LegR].rotation.z = 10 * std::min(0.0f, s);
            break;
        case PoseKind::Die: {
            const float fall = Ease(t);
            // The sign is opposite to Tripping, so the body tips the other way, and by a full 90
            // degrees.
            p[Limb::Body].rotation.x = -90 * fall;
            p[Limb::Body].translation.y = -0.5f * fall;
            p[Limb::ArmL].rotation.z = 70 * fall;
            p[Limb::ArmR].rotation.z = -70 * fall;
            p[Limb::Head].rotation.x = -20 * fall;
            break;
        }
        case PoseKind::Punching: {
            // The blow is at its furthest at t = 0.5, with the arm at -95, and is fully withdrawn
            // at t = 1.
            const float hit = Hump(t);
            p[Limb::ArmR].rotation.x = -95 * hit;
            p[Limb::ArmL].rotation.x = 20 * hit;
            p[Limb::Body].rotation.y = -25 * hit;
            break;
        }
        case PoseKind::Dash: {
            const float lean = Hump(t);
            p[Limb::Body].rotation.x = 35 * lean;
            p[Limb::ArmL].rotation.x = 60 * lean;
            p[Limb::ArmR].rotation.x = 60 * lean;
            p[Limb::LegL].rotation.x = 35 * lean;
            p[Limb::LegR].rotation.x = -35 * lean;
            break;
        }
        case PoseKind::PunchCharge:
            p[Limb::Body].translation.y = -0.1f;
            p[Limb::Body].rotation.y = 20;
            // A tremble four times per cycle, between 54 and 66 degrees, on an otherwise still
            // pose.
            p[Limb::ArmR].rotation.x = 60 + 6 * std::sin(4 * kTwoPi * t);
            p[Limb::ArmL].rotation.x = -40;
            break;
        case PoseKind::StartCast: {
            const float raise = Ease(t);
            p[Limb::ArmL].rotation.x = -120 * raise;
            p[Limb::ArmR].rotation.x = -120 * raise;
            p[Limb::Body].rotation.x = -10 * raise;
            break;
        }
        case PoseKind::EndCast: {
            const float lower = Ease(t);
            // Starts from the angles StartCast ends on, -120 for the arms and -10 for the body, so
            // the states join without a jump. It ends at -90 and 15.
            p[Limb::ArmL].rotation.x = -120 + 30 * lower;
            p[Limb::ArmR].rotation.x = -120 + 30 * lower;
            p[Limb::Body].rotation.x = -10 + 25 * lower;
            break;
        }
        case PoseKind::Attack: {
            // Arms go up over the first half, then smash down.
            const float x = Once(t);
            // Both halves give -160 at x = 0.5, so the arms do not jump there. At x = 0.25 they
            // are at -80, at 0.75 at -60, and they end at 40.
            const float arms = x < 0.5f ? -160 * Ease(x * 2) : -160 + 200 * Ease((x - 0.5f) * 2);
            p[Limb::ArmL].rotation.x = arms;
            p[Limb::ArmR].rotation.x = arms;
            // Split at the same moment as the arms: the body leans to -12 during the lift, then
            // swings to 25 with the blow.
            p[Limb::Body].rotation.x = x < 0.5f ? -12 * Ease(x * 2) : -12 + 37 * Ease((x - 0.5f) * 2);
            break;
        }
        case PoseKind::TakeHit: {
            const float recoil = Hump(t);
            p[Limb::Body].rotation.x = -25 * recoil;
            p[Limb::Head].rotation.x = -20 * recoil;
            p[Limb::ArmL].rotation.z = 35 * recoil;
            p[Limb::ArmR].rotation.z = -35 * recoil;
            break;
        }
    }
    return p;
}

}  // namespace evo
