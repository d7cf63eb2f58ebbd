#pragma once
// SkinPalettes: the joint matrices of every drawn model this frame. For each
// live SkinnedMeshRenderer with a skinned model, the animator on its object or
// the nearest one above it names the state; the model's clip of that name
// (else "Idle", else the rest pose) is sampled at the state's time, looping or
// held at its end as the state says, and cross-faded from the state the
// animator left. Palettes are sized for the largest skeleton when a renderer
// is first seen, so a steady frame allocates nothing; the scene is never
// written.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/render_system.h"
#include "engine/render/skeleton.h"

namespace evo {

class Animator;
class Model;
struct AnimatorState;

class SkinPalettes {
public:
    // One renderer's matrices, of which the first `joints` are used.
    struct Skin {
        const Renderer* renderer = nullptr;
        bool seen = false;
        std::uint32_t joints = 0;
        std::array<Mat4, Skeleton::kMaxJoints> palette;
    };

    // Poses every skinned model renderer of `render`.
    void Update(const RenderSystem& render);
    // The skin of `renderer` this frame, or nullptr when it draws no skinned model.
    const Skin* For(const Renderer& renderer) const;

private:
    // The local poses of `model`'s joints for the clip of `state` at `normalizedTime`.
    void Sample(const Model& model, const AnimatorState* state, float normalizedTime, std::vector<JointPose>& poses);

    std::vector<Skin> entries_;
    std::vector<JointPose> current_ = std::vector<JointPose>(Skeleton::kMaxJoints);
    std::vector<JointPose> previous_ = std::vector<JointPose>(Skeleton::kMaxJoints);
};

}  // namespace evo
