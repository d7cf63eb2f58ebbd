/*
 * Puts a transform back to a neutral pose, relative to its parent or in the world.
 */
#include "core/qz_transform_extensions.h"

namespace evo::QZTransformExtensions {

Transform& ResetLocalTransform(Transform& t) {
    t.ResetLocal();
    return t;
}

Transform& ResetWorldTransform(Transform& t) {
    t.SetPosition({0, 0, 0});
    t.SetRotation({1, 0, 0, 0});
    // Scale stays local even here, so a scaled parent still affects the final size.
    t.SetLocalScale({1, 1, 1});
    return t;
}

}  // namespace evo::QZTransformExtensions
