#include "engine/physics/shape_contact.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace evo {

namespace {

constexpr float kEpsilon = 1e-7f;
// Cross-product axes of two boxes win only when clearly shallower than a face:
// edge contacts are rare and a face normal settles a resting box.
constexpr float kEdgeAxisBias = 1e-3f;
constexpr float kMotionTolerance = 1e-3f;

Vec3 FallbackNormal(const Vec3& motion) {
    const float length = glm::length(motion);
    return length > kEpsilon ? -motion / length : kUp;
}

bool RoundedVsRounded(const WorldShape& a, const WorldShape& b, const Vec3& motion, float margin, ShapeContact& out) {
    Vec3 onA;
    Vec3 onB;
    ClosestPointsOfSegments(a.p0, a.p1, b.p0, b.p1, onA, onB);
    const Vec3 between = onA - onB;
    const float distance = glm::length(between);
    out.depth = a.radius + b.radius - distance;
    if (out.depth <= -margin) return false;
    out.normal = distance > kEpsilon ? between / distance : FallbackNormal(motion);
    return true;
}

// Whether the box's axes are the world's (a floor, an unturned wall).
bool IsAligned(const WorldShape& box) {
    return box.axes[0] == kRight && box.axes[1] == kUp && box.axes[2] == kForward;
}

// BoxSignedDistance, with the normal written only when asked for: the search
// below wants distances alone, and they come out the same either way. With
// kAligned the box's axes are the world's, and a point's coordinates are its
// projections on them: what the dot products give (x * 1 + y * 0 + z * 0 == x)
// without the products.
template <bool kAligned>
[[gnu::always_inline]] inline float SignedDistanceTo(const WorldShape& box, const Vec3& p, Vec3* normal) {
    const Vec3 rel = p - box.center;
    const Vec3 q = kAligned ? rel
                            : Vec3(glm::dot(rel, box.axes[0]), glm::dot(rel, box.axes[1]), glm::dot(rel, box.axes[2]));
    const Vec3 d = glm::abs(q) - box.half;
    Vec3 outside{0, 0, 0};
    auto addOutside = [&](int i) {
        if (!(d[i] > 0)) return;
        const float along = q[i] < 0 ? -d[i] : d[i];
        // Along a world axis only its own coordinate moves (adding the others' zeros changes nothing).
        if constexpr (kAligned) {
            outside[i] = along;
        } else {
            outside += box.axes[i] * along;
        }
    };
    addOutside(0);
    addOutside(1);
    addOutside(2);
    const float outsideLength = glm::length(outside);
    if (outsideLength > kEpsilon) {
        if (normal != nullptr) *normal = outside / outsideLength;
        return outsideLength;
    }
    int k = 0;
    if (d[1] > d[k]) k = 1;
    if (d[2] > d[k]) k = 2;
    if (normal != nullptr) *normal = q[k] < 0 ? -box.axes[k] : box.axes[k];
    return std::min(d[k], 0.0f);
}

float SignedDistanceTo(const WorldShape& box, const Vec3& p, Vec3* normal) {
    return IsAligned(box) ? SignedDistanceTo<true>(box, p, normal) : SignedDistanceTo<false>(box, p, normal);
}

// Narrows [0, 1] by golden sections to where `at` (a convex function) is least,
// and gives the middle of the last bracket.
template <class F>
float GoldenMinimum(const F& at) {
    constexpr float kGolden = 0.61803398875f;
    float lo = 0;
    float hi = 1;
    float x1 = hi - kGolden * (hi - lo);
    float x2 = lo + kGolden * (hi - lo);
    float f1 = at(x1);
    float f2 = at(x2);
    for (int i = 0; i < 24; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = at(x2);
        }
    }
    return (lo + hi) * 0.5f;
}

// The distance to an unturned box along an upright core (a standing runner over
// the ground): only the height changes along it, so the two other coordinates'
// share is worked out once. Each value is the one SignedDistanceTo<true> gives
// for the same point of the core.
class UprightCoreDistance {
public:
    UprightCoreDistance(const WorldShape& box, const Vec3& p0, float rise)
        : box_(box), bottom_(p0.y), rise_(rise) {
        const Vec3 rel = p0 - box.center;
        dx_ = std::abs(rel.x) - box.half.x;
        dz_ = std::abs(rel.z) - box.half.z;
        const float ox = dx_ > 0 ? (rel.x < 0 ? -dx_ : dx_) : 0.0f;
        const float oz = dz_ > 0 ? (rel.z < 0 ? -dz_ : dz_) : 0.0f;
        ox2_ = ox * ox;
        oz2_ = oz * oz;
        overFootprint_ = ox2_ == 0 && oz2_ == 0;
    }
    float operator()(float x) const {
        const float rel = (bottom_ + rise_ * x) - box_.center.y;
        const float dy = std::abs(rel) - box_.half.y;
        // Its side does not matter: it is only squared.
        const float oy = dy > 0 ? dy : 0.0f;
        // Over the box's footprint the length is oy itself: a float's rounded square
        // has that float for its square root between 1e-19 and 1e19, and below that
        // both are well inside kEpsilon.
        const float outsideLength = overFootprint_ && oy < 1e19f ? oy : std::sqrt(ox2_ + oy * oy + oz2_);
        if (outsideLength > kEpsilon) return outsideLength;
        float deepest = dx_;
        if (dy > deepest) deepest = dy;
        if (dz_ > deepest) deepest = dz_;
        return std::min(deepest, 0.0f);
    }

private:
    const WorldShape& box_;
    float bottom_;
    float rise_;
    float dx_;
    float dz_;
    float ox2_;
    float oz2_;
    bool overFootprint_;
};

// The point of the rounded core deepest in (or closest to) the box: the box's
// signed distance is convex, so along the segment it has one minimum.
template <bool kAligned>
float DeepestPointOfSegment(const WorldShape& rounded, const WorldShape& box, const Vec3& axis, Vec3& normal) {
    float middle;
    if (kAligned && axis.x == 0 && axis.z == 0) {
        middle = GoldenMinimum(UprightCoreDistance(box, rounded.p0, axis.y));
    } else {
        middle = GoldenMinimum([&](float x) { return SignedDistanceTo<kAligned>(box, rounded.p0 + axis * x, nullptr); });
    }
    // The ends are exact where the minimum sits on one of them (an upright capsule on a floor).
    float best = SignedDistanceTo<kAligned>(box, rounded.p0 + axis * middle, &normal);
    for (const Vec3& end : {rounded.p0, rounded.p1}) {
        Vec3 n;
        const float d = SignedDistanceTo<kAligned>(box, end, &n);
        if (d < best) {
            best = d;
            normal = n;
        }
    }
    return best;
}

float DeepestCorePoint(const WorldShape& rounded, const WorldShape& box, Vec3& normal) {
    const Vec3 axis = rounded.p1 - rounded.p0;
    if (glm::dot(axis, axis) < kEpsilon) return BoxSignedDistance(box, rounded.p0, normal);
    return IsAligned(box) ? DeepestPointOfSegment<true>(rounded, box, axis, normal)
                          : DeepestPointOfSegment<false>(rounded, box, axis, normal);
}

float MaxAbs(const Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Whether the rounded shape is clearly more than `margin` from the box: some
// axis of the box has the whole core segment beyond the box's face by more than
// the radius and the margin. The distances above are rounded floats of these
// coordinates' size, so "clearly" leaves room for a few units in their last place.
bool ClearlyApart(const WorldShape& rounded, const WorldShape& box, float margin) {
    const Vec3 rel0 = rounded.p0 - box.center;
    const Vec3 rel1 = rounded.p1 - box.center;
    const float magnitude = MaxAbs(rounded.p0) + MaxAbs(rounded.p1) + MaxAbs(box.center) + box.half.x +
                            box.half.y + box.half.z + rounded.radius;
    const float reach = rounded.radius + margin + 1e-5f * (1 + magnitude);
    for (int i = 0; i < 3; ++i) {
        const float q0 = glm::dot(rel0, box.axes[i]);
        const float q1 = glm::dot(rel1, box.axes[i]);
        // The segment's nearest approach to the box's slab along this axis.
        const float beyond = std::max(std::min(q0, q1) - box.half[i], -std::max(q0, q1) - box.half[i]);
        if (beyond > reach) return true;
    }
    return false;
}

bool RoundedVsBox(const WorldShape& rounded, const WorldShape& box, float margin, ShapeContact& out) {
    if (ClearlyApart(rounded, box, margin)) return false;
    const float distance = DeepestCorePoint(rounded, box, out.normal);
    out.depth = rounded.radius - distance;
    return out.depth > -margin;
}

bool BoxVsBox(const WorldShape& a, const WorldShape& b, const Vec3& motion, float margin, ShapeContact& out) {
    const Vec3 between = a.center - b.center;
    const bool useMotion = glm::dot(motion, motion) > kEpsilon * kEpsilon;
    float best = std::numeric_limits<float>::max();
    float bestFacing = std::numeric_limits<float>::max();
    Vec3 bestNormal = kUp;
    Vec3 bestFacingNormal = kUp;
    // Returns false once an axis separates the boxes by more than the margin.
    auto test = [&](const Vec3& axis, float bias) {
        const float ra = a.half.x * std::abs(glm::dot(a.axes[0], axis)) +
                         a.half.y * std::abs(glm::dot(a.axes[1], axis)) + a.half.z * std::abs(glm::dot(a.axes[2], axis));
        const float rb = b.half.x * std::abs(glm::dot(b.axes[0], axis)) +
                         b.half.y * std::abs(glm::dot(b.axes[1], axis)) + b.half.z * std::abs(glm::dot(b.axes[2], axis));
        const float s = glm::dot(between, axis);
        const float overlap = ra + rb - std::abs(s);
        if (overlap <= -margin) return false;
        const Vec3 normal = s >= 0 ? axis : -axis;
        const float ranked = overlap + bias;
        if (ranked < best) {
            best = ranked;
            bestNormal = normal;
        }
        // A face counts as the way in only if this motion alone explains the overlap
        // (pushed by something else, the shallowest axis is the way out).
        const float into = -glm::dot(motion, normal);
        if (useMotion && into > 0 && overlap <= into + kMotionTolerance && ranked < bestFacing) {
            bestFacing = ranked;
            bestFacingNormal = normal;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(a.axes[i], 0) || !test(b.axes[i], 0)) return false;
    }
    // Two unturned boxes' crossed axes are their own axes again, some reversed, and
    // rank behind them; a reversed one can still be a way in of its own when the
    // centres are level along it and the motion runs that way.
    const bool levelCentres = between.x == 0 || between.y == 0 || between.z == 0;
    if (!IsAligned(a) || !IsAligned(b) || (useMotion && levelCentres)) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const Vec3 axis = glm::cross(a.axes[i], b.axes[j]);
                const float length = glm::length(axis);
                if (length < 1e-4f) continue;  // parallel edges: the face axes cover them
                if (!test(axis / length, kEdgeAxisBias)) return false;
            }
        }
    }
    const bool facing = bestFacing < std::numeric_limits<float>::max();
    out.normal = facing ? bestFacingNormal : bestNormal;
    out.depth = facing ? bestFacing : best;
    return true;
}

}  // namespace

float BoxSignedDistance(const WorldShape& box, const Vec3& p, Vec3& normal) {
    return SignedDistanceTo(box, p, &normal);
}

void ClosestPointsOfSegments(const Vec3& a0, const Vec3& a1, const Vec3& b0, const Vec3& b1, Vec3& onA, Vec3& onB) {
    const Vec3 da = a1 - a0;
    const Vec3 db = b1 - b0;
    const Vec3 r = a0 - b0;
    const float a = glm::dot(da, da);
    const float e = glm::dot(db, db);
    const float f = glm::dot(db, r);
    float s = 0;
    float t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
        // two points
    } else if (a <= kEpsilon) {
        t = glm::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(da, r);
        if (e <= kEpsilon) {
            s = glm::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(da, db);
            const float denominator = a * e - b * b;
            s = denominator > kEpsilon ? glm::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = glm::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = glm::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    onA = a0 + da * s;
    onB = b0 + db * t;
}

bool ShapesMeet(const WorldShape& a, const WorldShape& b, float margin) {
    using Kind = WorldShape::Kind;
    if (a.kind == b.kind) {
        ShapeContact contact;
        return FindContact(a, b, Vec3(0), margin, contact);
    }
    const WorldShape& rounded = a.kind == Kind::Rounded ? a : b;
    const WorldShape& box = a.kind == Kind::Rounded ? b : a;
    if (ClearlyApart(rounded, box, margin)) return false;
    // The core's deepest point is never farther from the box than either end.
    Vec3 normal;
    for (const Vec3& end : {rounded.p0, rounded.p1}) {
        if (rounded.radius - BoxSignedDistance(box, end, normal) > -margin) return true;
    }
    return rounded.radius - DeepestCorePoint(rounded, box, normal) > -margin;
}

bool FindContact(const WorldShape& a, const WorldShape& b, const Vec3& motion, float margin, ShapeContact& out) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Rounded && b.kind == Kind::Rounded) return RoundedVsRounded(a, b, motion, margin, out);
    if (a.kind == Kind::Rounded) return RoundedVsBox(a, b, margin, out);
    if (b.kind == Kind::Rounded) {
        if (!RoundedVsBox(b, a, margin, out)) return false;
        out.normal = -out.normal;
        return true;
    }
    return BoxVsBox(a, b, motion, margin, out);
}

}  // namespace evo
