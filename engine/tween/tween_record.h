#pragma once
// TweenRecord: one pooled tween of the TweenEngine. Values of every kind are kept
// in a Vec4 (a float in x, a Vec3 in xyz, a colour as rgba, a quaternion as xyzw),
// so one record serves every tween and no step allocates.

#include <concepts>
#include <cstdint>
#include <functional>
#include <variant>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/rotation_arc.h"
#include "engine/tween/shake_path.h"
#include "engine/tween/tween.h"

namespace evo {

// What a tween writes each step: a caller's setter, or a transform property.
enum class TweenProperty : std::uint8_t { Custom, Position, LocalPosition, LocalScale, Rotation, LocalRotation };

// How a tween finds its value between the ends.
enum class TweenMotion : std::uint8_t {
    Lerp,   // straight from `from` to `to`
    Slerp,  // quaternions, the shortest way
    Euler,  // Euler degrees from `from` to `to`, the given way
    Punch,  // `from` plus the punch vector `to` times the punch curve
    Shake,  // `from` plus the shake path's offset
};

// The value types a generic tween can carry.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Color> || std::same_as<T, Quat>;

// A caller's setter or getter, of one of the value types.
using TweenSetter = std::variant<std::monostate, std::function<void(const float&)>, std::function<void(const Vec2&)>,
                                 std::function<void(const Vec3&)>, std::function<void(const Color&)>,
                                 std::function<void(const Quat&)>>;
using TweenGetter = std::variant<std::monostate, std::function<float()>, std::function<Vec2()>, std::function<Vec3()>,
                                 std::function<Color()>, std::function<Quat()>>;

// A value in its Vec4 slot, and back.
inline Vec4 PackTweenValue(float v) { return {v, 0, 0, 0}; }
inline Vec4 PackTweenValue(const Vec2& v) { return {v.x, v.y, 0, 0}; }
inline Vec4 PackTweenValue(const Vec3& v) { return {v.x, v.y, v.z, 0}; }
inline Vec4 PackTweenValue(const Color& c) { return {c.r, c.g, c.b, c.a}; }
inline Vec4 PackTweenValue(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
template <TweenValue T>
T UnpackTweenValue(const Vec4& v) {
    if constexpr (std::same_as<T, float>) return v.x;
    else if constexpr (std::same_as<T, Vec2>) return {v.x, v.y};
    else if constexpr (std::same_as<T, Vec3>) return {v.x, v.y, v.z};
    else if constexpr (std::same_as<T, Color>) return {v.x, v.y, v.z, v.w};
    else return Quat(v.w, v.x, v.y, v.z);
}

struct TweenRecord {
    // Bumped whenever the slot is freed, so old handles stop matching.
    std::uint32_t generation = 1;
    bool inUse = false;
    // The start value has been read (after the delay).
    bool started = false;
    bool realTime = false;
    // Its final value is being applied (a setter may try to kill it again).
    bool completing = false;
    ObjectHandle target;
    TweenProperty property = TweenProperty::Custom;
    TweenMotion motion = TweenMotion::Lerp;
    // Bits 0..2: the axes of a Vec3 property that are written (single-axis moves).
    std::uint8_t axes = 0b111;
    Ease ease = kDefaultEase;
    int flashCount = 1;
    LoopType loopType = LoopType::Restart;
    // Plays in all (-1: forever), and plays finished so far.
    int loops = 1;
    int loopsDone = 0;
    float duration = 0;
    double delayLeft = 0;
    // Seconds into the current play.
    double elapsed = 0;
    Vec4 from{0};
    Vec4 to{0};
    int vibrato = 0;
    float elasticity = 1;
    ShakePath shake;
    // Slerp motion: the arc from `from` to `to`, found at the start.
    RotationArc arc;
    TweenSetter setter;
    // Reads `from` at the start when set; otherwise `from` was given.
    TweenGetter getter;
    std::function<void()> onComplete;
};

}  // namespace evo
