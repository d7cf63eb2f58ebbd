#pragma once
// RectMask: cuts what its element's children show to the element's rectangle.
// Outside it they are neither drawn (the painter scissors them) nor hit by a
// pointer, so a row scrolled out of a list cannot be pressed. Masks nest: a
// child of two masks shows only where both rectangles meet. Screen-space
// canvases only; a world-space panel is drawn whole.

#include "engine/core/component.h"

namespace evo {

class SceneObject;

class RectMask : public Behaviour {
    EVO_TYPE(RectMask)
};

// Whether a live mask on `object` cuts its children to its rectangle.
bool ClipsChildren(const SceneObject& object);

}  // namespace evo
