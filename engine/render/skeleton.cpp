/*
 * Turns local joint poses into the matrices that skin a mesh, and provides the pose blending and
 * name lookup around that.
 */
#include "engine/render/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace evo {

Mat4 JointPose::Matrix() const {
    // Scale applies to a point first, then rotation, then translation.
    return glm::scale(glm::translate(Mat4(1.0f), translation) * glm::mat4_cast(rotation), scale);
}

JointPose JointPose::Blend(const JointPose& a, const JointPose& b, float t) {
    // glm::slerp takes the shorter arc itself.
    return {glm::mix(a.translation, b.translation, t), glm::slerp(a.rotation, b.rotation, t),
            glm::mix(a.scale, b.scale, t)};
}

int Skeleton::Find(std::string_view name) const {
    // With duplicate names the lowest index wins.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        if (joints_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// `poses` needs at least Size() entries, in joint order.
void Skeleton::Palette(std::span<const JointPose> poses, std::span<Mat4> palette) const {
    // First the joints' placements in the model (parents come first), then the inverse binds.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const Joint& joint = joints_[i];
        const Mat4 local = poses[i].Matrix();
        palette[i] = joint.parent < 0 ? joint.rootPlacement * local
                                      : palette[static_cast<std::size_t>(joint.parent)] * local;
    }
    // This needs its own pass: children read their parent's plain placement from `palette` above,
    // so multiplying in an inverse bind earlier would carry it into every descendant.
    for (std::size_t i = 0; i < joints_.size(); ++i) palette[i] = palette[i] * joints_[i].inverseBind;
}

}  // namespace evo
