#pragma once
// Pose resets for transforms.

#include "engine/core/transform.h"

namespace evo::QZTransformExtensions {

// Local position zero, local rotation identity, local scale one; returns `t`.
Transform& ResetLocalTransform(Transform& t);
// World position zero, world rotation identity, local scale one; returns `t`.
Transform& ResetWorldTransform(Transform& t);

}  // namespace evo::QZTransformExtensions
