#pragma once
// RectTransform: the 2D layout of a UI element, beside its Transform.
//
// The element's rectangle is set against its parent's rectangle: the anchors
// pick two points of the parent (0..1 of its width and height) and the offsets
// move the element's lower-left and upper-right corners from them, in canvas
// units. The pivot (0..1 of the element) is the point it scales about.
// The Transform still counts: its local position moves the element from that
// layout place (so tweens of a UI element's position and scale show), and its
// local scale scales it and its children about the pivot. Rotation is not
// applied to screen-space layout.

#include <array>

#include "engine/core/component.h"
#include "engine/ui/ui_frame.h"

namespace evo {

class Canvas;

class RectTransform : public Component {
    EVO_TYPE(RectTransform)

public:
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
    // Lower-left corner relative to the lower-left anchor.
    Vec2 OffsetMin() const { return offsetMin_; }
    void SetOffsetMin(Vec2 offset) { offsetMin_ = offset; }
    // Upper-right corner relative to the upper-right anchor.
    Vec2 OffsetMax() const { return offsetMax_; }
    void SetOffsetMax(Vec2 offset) { offsetMax_ = offset; }
    // Changing the pivot keeps the rectangle where it is.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    // Size beyond the anchors' span (the size itself when both anchors meet).
    Vec2 SizeDelta() const { return offsetMax_ - offsetMin_; }
    // Keeps the anchored position.
    void SetSizeDelta(Vec2 size);
    // The pivot's place relative to the anchors' reference point.
    Vec2 AnchoredPosition() const { return offsetMin_ + pivot_ * SizeDelta(); }
    // Keeps the size.
    void SetAnchoredPosition(Vec2 position);

    // One edge of the offsets, the other component kept: left and bottom move
    // the lower-left corner to `v`, right and top the upper-right one to -`v`
    // (inset from a stretched parent's edge).
    void SetLeft(float v) { offsetMin_.x = v; }
    void SetRight(float v) { offsetMax_.x = -v; }
    void SetTop(float v) { offsetMax_.y = -v; }
    void SetBottom(float v) { offsetMin_.y = v; }

    // Laid out inside a parent whose frame is `parent`.
    UiFrame ChildFrame(const UiFrame& parent) const;
    // Laid out in its canvas for a screen of `screen` pixels.
    UiFrame Frame(Vec2 screen) const;
    // The rectangle in screen pixels (in the root's local units on a world-space canvas).
    Rect ScreenRect(Vec2 screen) const { return Frame(screen).Bounds(); }
    // The rectangle in canvas units, origin at the canvas's lower-left corner.
    Rect CanvasRect(Vec2 screen) const;
    // Corners in world space (lower-left, upper-left, upper-right, lower-right): a
    // world-space canvas places them with its root's transform; on a screen-space
    // canvas they are screen pixels at z 0.
    std::array<Vec3, 4> WorldCorners(Vec2 screen) const;
    // The outermost canvas above this element (or on it), or nullptr.
    Canvas* RootCanvas() const;

    void Reflect(Reflector& r) override;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 offsetMin_{-50, -50};
    Vec2 offsetMax_{50, 50};
    Vec2 pivot_{0.5f, 0.5f};
};

// The frame that children of `object` are laid out in (its own, or that of the
// nearest element above when it has no rect transform).
UiFrame ParentFrameOf(const SceneObject& object, Vec2 screen);

}  // namespace evo
