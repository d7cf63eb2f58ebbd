#pragma once
// Skeleton: the joints a skinned mesh bends with, parents before children.
// Each joint has its rest pose local to its parent (or, for a root, to the
// model) and the inverse of its rest placement in the model, which takes a
// vertex from the model into the joint's own space.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace evo {

// A joint's local placement: translation, rotation, scale.
struct JointPose {
    Vec3 translation{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};

    Mat4 Matrix() const;
    // The pose `t` of the way from `a` to `b` (rotations along the shorter arc).
    static JointPose Blend(const JointPose& a, const JointPose& b, float t);
};

struct Joint {
    std::string name;
    // Index of the parent joint, lower than this one's; -1 for a root.
    int parent = -1;
    // Where a root's parent chain (nodes that are not joints) puts it in the model.
    Mat4 rootPlacement{1.0f};
    JointPose rest;
    Mat4 inverseBind{1.0f};
};

class Skeleton {
public:
    // The most joints a skin may have: the GPU palette holds this many matrices.
    static constexpr std::size_t kMaxJoints = 32;

    const std::vector<Joint>& Joints() const { return joints_; }
    std::size_t Size() const { return joints_.size(); }
    bool Empty() const { return joints_.empty(); }
    // Index of the joint called `name`, or -1.
    int Find(std::string_view name) const;
    void SetJoints(std::vector<Joint> joints) { joints_ = std::move(joints); }

    // The skinning matrices for `poses` (one local pose per joint): each joint's
    // placement in the model times its inverse bind matrix. `palette` must hold Size() matrices.
    void Palette(std::span<const JointPose> poses, std::span<Mat4> palette) const;

private:
    std::vector<Joint> joints_;
};

}  // namespace evo
