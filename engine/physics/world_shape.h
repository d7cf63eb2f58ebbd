#pragma once
// WorldShape: a collider's volume in world space, in one of two forms the
// contact and ray code understand: an oriented box, or a "rounded" shape (every
// point within `radius` of the segment p0..p1: a sphere when p0 == p1, else a
// capsule).

#include "engine/core/math.h"
#include "engine/physics/bounds.h"

namespace evo {

struct WorldShape {
    enum class Kind { Box, Rounded };

    Kind kind = Kind::Rounded;
    // Box: centre, unit axes (the box's local x, y, z in world space) and half sizes.
    Vec3 center{0, 0, 0};
    Vec3 axes[3] = {kRight, kUp, kForward};
    Vec3 half{0, 0, 0};
    // Rounded: the core segment and the radius around it.
    Vec3 p0{0, 0, 0};
    Vec3 p1{0, 0, 0};
    float radius = 0;

    // An oriented box.
    static WorldShape Box(const Vec3& center, const Quat& rotation, const Vec3& half);
    // A sphere.
    static WorldShape Sphere(const Vec3& center, float radius);
    // A capsule around the segment a..b.
    static WorldShape Capsule(const Vec3& a, const Vec3& b, float radius);

    // The world-space box around the shape.
    Bounds WorldBounds() const;
    // Moves the shape by `delta`.
    void Translate(const Vec3& delta);
    // Half of the shape's thinnest dimension (how far it may move per sub-step without tunnelling).
    float Thickness() const;
};

}  // namespace evo
