/*
 * Answers, per object, whether children are clipped; a mask that isn't live counts as none.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/scene_object.h"

namespace evo {

bool ClipsChildren(const SceneObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask && mask->IsLive();
}

}  // namespace evo
