/*
 * Works out, for each live animator, how far its pose moves the limbs below it, as world-space
 * matrices. Update rebuilds the list from scratch, and CollectLimbs walks the hierarchy to fill
 * it. ChangeFor then answers for any object by climbing to its nearest posed ancestor.
 */
#include "engine/backend/gles3/pose_overrides.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"

namespace evo {

void PoseOverrides::Update(const AnimatorSystem& animators) {
    limbs_.clear();
    for (const Ref<Animator>& ref : animators.Animators()) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsLive()) continue;
        const BodyPose pose = PoseAt(PoseKindOf(animator->CurrentStateName()), animator->NormalizedTime());
        // One bit per limb, fresh for each animator: the first object with a limb's name wins.
        unsigned found = 0;
        for (const SceneObject* child : animator->Owner().Children()) CollectLimbs(*child, pose, found);
    }
}

// Depth first, so a limb's posed ancestors are in the list before it.
void PoseOverrides::CollectLimbs(const SceneObject& object, const BodyPose& pose, unsigned& found) {
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < kLimbCount; ++i) {
        const unsigned bit = 1u << i;
        if ((found & bit) || object.Name() != LimbName(static_cast<Limb>(i))) continue;
        found |= bit;
        const LimbOffset& offset = pose.limbs[i];
        const Transform& t = object.GetTransform();
        const Mat4 parent = object.Parent() ? object.Parent()->GetTransform().LocalToWorld() : Mat4(1.0f);
        // Posed local pose: moved in the parent's axes, turned about the limb's own origin.
        Mat4 local = glm::translate(Mat4(1.0f), t.LocalPosition() + offset.translation);
        local *= glm::mat4_cast(t.LocalRotation() * EulerToQuat(offset.rotation));
        local = glm::scale(local, t.LocalScale());
        // Undoes the authored world transform, then applies the posed one, so it is multiplied on
        // the left of a world matrix.
        Mat4 change = parent * local * glm::inverse(t.LocalToWorld());
        // The nearest posed ancestor's change already contains those above it, so one product is
        // enough.
        if (const PosedLimb* above = Find(object.Parent())) change = above->change * change;
        limbs_.push_back({&object, change});
        break;
    }
    for (const SceneObject* child : object.Children()) CollectLimbs(*child, pose, found);
}

const PoseOverrides::PosedLimb* PoseOverrides::Find(const SceneObject* object) const {
    if (limbs_.empty()) return nullptr;
    // Starts at the object itself, so a limb's own entry comes before its ancestors'.
    for (; object; object = object->Parent()) {
        for (const PosedLimb& limb : limbs_) {
            if (limb.object == object) return &limb;
        }
    }
    return nullptr;
}

// The pointer leads into limbs_ and is valid only until the next Update; null means the object
// keeps its authored place.
const Mat4* PoseOverrides::ChangeFor(const SceneObject& object) const {
    const PosedLimb* limb = Find(&object);
    return limb ? &limb->change : nullptr;
}

}  // namespace evo
