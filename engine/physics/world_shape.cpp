/*
 * Builds world-space boxes and rounded shapes, and works out their bounds and thickness by
 * branching on kind. A sphere is built as a capsule whose two ends coincide, so it needs no case
 * of its own.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

namespace evo {

WorldShape WorldShape::Box(const Vec3& center, const Quat& rotation, const Vec3& half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    const glm::mat3 m = glm::mat3_cast(rotation);
    for (int i = 0; i < 3; ++i) s.axes[i] = m[i];
    s.half = glm::abs(half);
    return s;
}

WorldShape WorldShape::Sphere(const Vec3& center, float radius) { return Capsule(center, center, radius); }

WorldShape WorldShape::Capsule(const Vec3& a, const Vec3& b, float radius) {
    WorldShape s;
    s.kind = Kind::Rounded;
    s.center = (a + b) * 0.5f;
    s.p0 = a;
    s.p1 = b;
    s.radius = std::abs(radius);
    return s;
}

Bounds WorldShape::WorldBounds() const {
    if (kind == Kind::Rounded) {
        return {glm::min(p0, p1) - Vec3(radius), glm::max(p0, p1) + Vec3(radius)};
    }
    // Each world axis sums the reach of all three box axes: half sizes (2, 1, 1) turned 45 degrees
    // about z reach 0.707 * 2 + 0.707 * 1, about 2.12, along x.
    const Vec3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - extent, center + extent};
}

void WorldShape::Translate(const Vec3& delta) {
    center += delta;
    p0 += delta;
    p1 += delta;
}

float WorldShape::Thickness() const {
    return kind == Kind::Rounded ? radius : std::min({half.x, half.y, half.z});
}

}  // namespace evo
