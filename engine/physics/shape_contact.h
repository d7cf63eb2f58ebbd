#pragma once
// Contact tests between world shapes: how deep one sits in the other, and which
// way to push it out. Used for resolution, trigger overlaps and sphere queries.

#include "engine/physics/world_shape.h"

namespace evo {

struct ShapeContact {
    // Unit direction from the second shape toward the first (the way to push the first out).
    Vec3 normal{0, 1, 0};
    // Overlap along `normal`; negative when the shapes are apart but within the margin.
    float depth = 0;
};

// Whether `a` overlaps `b` or comes within `margin` of it, filling `out`. `motion`
// is a's latest displacement (zero when unknown): a box whose overlap that motion
// explains is pushed back out through the face it moved into, not sideways
// through a seam it just crossed.
bool FindContact(const WorldShape& a, const WorldShape& b, const Vec3& motion, float margin, ShapeContact& out);

// Whether `a` and `b` overlap or come within `margin`: what FindContact answers
// with no motion, found with less work where an end of a rounded core settles it.
bool ShapesMeet(const WorldShape& a, const WorldShape& b, float margin);

// Signed distance from `p` to a box shape (negative inside), with the outward normal there.
float BoxSignedDistance(const WorldShape& box, const Vec3& p, Vec3& normal);

// Closest points between the segments a0..a1 and b0..b1.
void ClosestPointsOfSegments(const Vec3& a0, const Vec3& a1, const Vec3& b0, const Vec3& b1, Vec3& onA, Vec3& onB);

}  // namespace evo
