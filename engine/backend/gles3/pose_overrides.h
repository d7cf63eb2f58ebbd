#pragma once
// PoseOverrides: where each animated limb is drawn this frame. From every live
// animator it finds the body's limbs (see limb_pose.h) and the pose of the
// animator's current state, and keeps, per limb, the world-space change that
// moves the limb (and everything under it) from where the scene has it to its
// posed place. The renderer multiplies a drawn object's world matrix by the
// change of its nearest posed ancestor; the scene's transforms stay untouched.

#include <vector>

#include "engine/anim/animator_system.h"
#include "engine/backend/gles3/limb_pose.h"

namespace evo {

class PoseOverrides {
public:
    // Recomputes the changes from the animators' states now.
    void Update(const AnimatorSystem& animators);
    // The change for something drawn at `object`: that of its nearest posed limb
    // at or above it, or nullptr when it is not under one.
    const Mat4* ChangeFor(const SceneObject& object) const;
    // Limbs posed this frame.
    std::size_t LimbCount() const { return limbs_.size(); }

private:
    struct PosedLimb {
        const SceneObject* object;
        Mat4 change;
    };
    void CollectLimbs(const SceneObject& object, const BodyPose& pose, unsigned& found);
    const PosedLimb* Find(const SceneObject* object) const;

    std::vector<PosedLimb> limbs_;
};

}  // namespace evo
