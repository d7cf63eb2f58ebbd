#pragma once
// Graphic: a drawn UI element (image, text). Its colour tints what it draws;
// as a raycast target it catches pointers, hiding whatever lies under it.

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace evo {

class Graphic : public Behaviour {
    EVO_TYPE(Graphic)

public:
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Whether pointers stop here (also when fully transparent).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Whether it catches pointers now: a live raycast target.
    bool BlocksPointers() const { return raycastTarget_ && IsLive(); }

    void Reflect(Reflector& r) override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace evo
