/*
 * Finds where a ray first enters a box or a rounded shape, with one routine for each kind. Boxes
 * are cut as three slabs; a rounded shape is a sphere at each end of its core plus the cylinder
 * side between them. Both routines reject a ray that starts inside, and write the distance and
 * normal only on a hit. The direction must have unit length, since the sphere test leaves out its
 * squared length and distances are compared with maxDistance directly.
 */
#include "engine/physics/shape_raycast.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "engine/physics/shape_contact.h"

namespace evo {

namespace {

bool RayVsBox(const WorldShape& box, const Vec3& origin, const Vec3& direction, float maxDistance, float& t,
              Vec3& normal) {
    const Vec3 rel = origin - box.center;
    float enter = -std::numeric_limits<float>::max();
    // Starting at maxDistance makes the final enter > exit test reject hits that are too far as
    // well.
    float exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(rel, box.axes[i]);
        const float d = glm::dot(direction, box.axes[i]);
        if (std::abs(o) > box.half[i]) inside = false;
        // A ray nearly parallel to the slab would divide by almost zero; it either misses outright
        // or is not limited by this axis.
        if (std::abs(d) < 1e-9f) {
            if (std::abs(o) > box.half[i]) return false;  // parallel and outside this slab
            continue;
        }
        // With half size 1, o = -3 and d = 1, the slab spans t from 2 to 4 and the normal points
        // down the axis.
        float near = (-box.half[i] - o) / d;
        float far = (box.half[i] - o) / d;
        float sign = -1;  // moving up the axis, the ray enters through the negative face
        if (near > far) {
            std::swap(near, far);
            sign = 1;
        }
        // The ray is in the box only once it is inside all three slabs, so the latest entry counts
        // and its axis gives the normal.
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, far);
    }
    // A negative enter means the box is behind the origin or around it; an origin exactly on the
    // surface also counts as inside.
    if (inside || enterAxis < 0 || enter < 0 || enter > exit) return false;
    t = enter;
    normal = box.axes[enterAxis] * enterSign;
    return true;
}

// Smallest t >= 0 where the ray meets the sphere (centre, radius), or -1.
float RayVsSphere(const Vec3& center, float radius, const Vec3& origin, const Vec3& direction) {
    const Vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0) return -1;
    // Only the nearer root is taken, so an origin inside the sphere gives -1. For a centre 5
    // straight ahead and radius 1, b = -5 and c = 24, giving t = 4.
    const float t = -b - std::sqrt(discriminant);
    return t >= 0 ? t : -1;
}

bool RayVsRounded(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance, float& t,
                  Vec3& normal) {
    Vec3 onCore;
    Vec3 unused;
    // Passing the origin as both ends of a segment turns this into a closest point on the core.
    ClosestPointsOfSegments(shape.p0, shape.p1, origin, origin, onCore, unused);
    if (glm::length(origin - onCore) <= shape.radius) return false;  // starts inside
    float best = std::numeric_limits<float>::max();
    for (const Vec3& end : {shape.p0, shape.p1}) {
        const float hit = RayVsSphere(end, shape.radius, origin, direction);
        if (hit >= 0 && hit < best) best = hit;
    }
    const Vec3 axis = shape.p1 - shape.p0;
    const float length = glm::length(axis);
    if (length > 1e-6f) {
        const Vec3 u = axis / length;
        const Vec3 m = origin - shape.p0;
        // Without their parts along the axis, the ray and the cylinder become a line against a
        // circle, solved as a quadratic.
        const Vec3 mPerp = m - u * glm::dot(m, u);
        const Vec3 dPerp = direction - u * glm::dot(direction, u);
        const float a = glm::dot(dPerp, dPerp);
        // A ray running along the axis cannot enter through the side, only through an end sphere.
        if (a > 1e-9f) {
            const float b = glm::dot(mPerp, dPerp);
            const float c = glm::dot(mPerp, mPerp) - shape.radius * shape.radius;
            const float discriminant = b * b - a * c;
            if (discriminant >= 0) {
                const float hit = (-b - std::sqrt(discriminant)) / a;
                const float along = glm::dot(m + direction * hit, u);
                // Side hits beyond the core's ends lie on the endless cylinder, not on the shape.
                if (hit >= 0 && along >= 0 && along <= length && hit < best) best = hit;
            }
        }
    }
    if (best > maxDistance) return false;
    t = best;
    const Vec3 point = origin + direction * t;
    // The direction from the nearest core point gives the normal for ends and side alike.
    ClosestPointsOfSegments(shape.p0, shape.p1, point, point, onCore, unused);
    const Vec3 out = point - onCore;
    const float outLength = glm::length(out);
    normal = outLength > 1e-7f ? out / outLength : -direction;
    return true;
}

}  // namespace

bool RaycastShape(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance, float& t,
                  Vec3& normal) {
    return shape.kind == WorldShape::Kind::Box ? RayVsBox(shape, origin, direction, maxDistance, t, normal)
                                               : RayVsRounded(shape, origin, direction, maxDistance, t, normal);
}

}  // namespace evo
