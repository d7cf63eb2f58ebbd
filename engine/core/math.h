#pragma once
// Vector types and the rotation conventions of the game: Y up, +Z forward,
// +X right. A positive yaw turns +Z toward +X. Euler angles are degrees,
// applied Z, then X, then Y, and read back in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace evo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

// Rotation of `degrees` about `axis` (unit length), positive turning +Z toward +X about +Y.
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation from Euler degrees (x, y, z), applied Z, then X, then Y.
Quat EulerToQuat(const Vec3& degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 QuatToEuler(const Quat& rotation);
// Rotation whose +Z looks along `forward` with +Y as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// An angle brought into [0, 360).
float WrapDegrees(float degrees);
// Linear interpolation of scalars, t unclamped.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace evo
