#pragma once
// ScrollView: a viewport that shows part of a taller content rectangle, which a
// finger drags up and down. The element the scroll view sits on is the
// viewport; `content` is a child of it. The content's top edge never comes
// below the viewport's top, nor its bottom edge above the viewport's bottom
// (clamped at both ends; content that fits does not move). Let go while
// moving, it glides on and slows down, stopping at an end.
//
// A press on a widget inside the content works the widget as usual; once the
// finger has moved far enough up or down, the UI system cancels the widget's
// press and hands the pointer to the scroll view, so a tap clicks and a swipe
// scrolls. Put a RectMask on the viewport so what is scrolled out is neither
// drawn nor pressed. Positions count in the viewport's own units.

#include "engine/core/math.h"
#include "engine/core/script.h"
#include "engine/ui/rect_transform.h"

namespace evo {

class ScrollView : public Script {
    EVO_TYPE(ScrollView)

public:
    // The rectangle that scrolls, a child of this element.
    Ref<RectTransform> content;

    // How far the content's top edge is above the viewport's top (0 at the top of the list).
    float ScrollPosition() const { return Measure().position; }
    // The furthest position: the content's bottom edge on the viewport's bottom (0 when it fits).
    float MaxScrollPosition() const { return Measure().max; }
    // Whether a finger is dragging the content.
    bool IsDragging() const { return dragging_; }
    // The speed of the content, viewport units per second upward (0 at rest).
    float Velocity() const { return velocity_; }

    // Drag hooks, called by the UI system only, with the finger at `position` (screen pixels).
    void BeginDrag(Vec2 position);
    void Drag(Vec2 position);
    void EndDrag();

    // Glides after a release and keeps the content inside its bounds when sizes change.
    void OnFrame() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    // Where the content stands now.
    struct Extent {
        float position = 0;
        float max = 0;
        // Screen pixels per viewport unit, vertically.
        float pixelsPerUnit = 1;
    };
    Extent Measure() const;
    // Moves the content toward `position`, clamped to its bounds; returns where it stands.
    float MoveTo(float position, const Extent& now);

    float fingerY_ = 0;
    float lastFramePosition_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
};

// The nearest live scroll view on `object` or above it, or nullptr.
ScrollView* ScrollViewAround(const SceneObject& object);

}  // namespace evo
