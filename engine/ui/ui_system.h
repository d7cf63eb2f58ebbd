#pragma once
// UiSystem: delivers pointer events to the widgets of the screen-space canvases.
//
// A pointer goes to the topmost live raycast target under it: canvases in sort
// order (equal orders in document order), and inside a canvas later siblings and
// children over earlier ones. From that graphic it goes to the nearest
// selectable on its object or above; if that one does not accept pointers, or
// there is none, the pointer is taken and nothing under it hears of it. A click
// is a press and a release over the same interactable widget. Nothing outside a
// RectMask's rectangle is hit below it. A press inside a scroll view becomes a
// drag of its content once the finger moves far enough up or down (the widget
// pressed, if any, is cancelled and does not click). Every event still goes on
// to the gestures afterwards (see InputSystem).
//
// The platform's back key clicks the topmost button marked as the back key's
// that a tap at its centre would reach: the Close of the panel on top, not the
// Back of the screen the panel covers.

#include <vector>

#include "engine/core/scene_system.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace evo {

// What lies under a point of the screen.
struct UiHit {
    // The topmost raycast target, or nullptr.
    Graphic* graphic = nullptr;
    // The widget that takes the pointer there, or nullptr (none, or blocked).
    Selectable* widget = nullptr;
};

class UiSystem : public SceneSystem, public PointerHandler {
public:
    // The widget layer of `scene`'s input system; takes in the canvases already live.
    explicit UiSystem(Scene& scene);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The screen the canvases lay out for: the input system's (the reference size without one).
    Vec2 ScreenSize() const;
    // What a pointer at `position` (screen pixels) would hit.
    UiHit Raycast(Vec2 position);
    // The back key went down: clicks the back-key button on top; false when there is none.
    bool PressBack();
    // A canvas became live or stopped being live (its OnEnable and OnDisable call these).
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    bool HandlePointer(Scene& scene, const PointerEvent& event) override;

private:
    struct Press {
        int id;
        Ref<Selectable> widget;
        // The scroll view around the press, which takes it over once the finger moves far enough.
        Ref<ScrollView> scroll;
        Vec2 downAt;
        bool dragging = false;
    };
    // Sorts the live root canvases into sorted_, bottom first.
    void SortCanvases();
    void CollectBackKeys(const SceneObject& object);
    void HitTest(const SceneObject& object, const UiFrame& parent, Vec2 position, Graphic*& hit) const;
    WidgetPointer PointerFor(const Selectable& widget, const PointerEvent& event) const;
    Press* FindPress(int id);
    // Hands `press` to its scroll view when the finger at `position` has moved far enough.
    void MaybeStartDrag(Press& press, Vec2 position);

    Scene& scene_;
    // The live canvases, kept as they come and go so a hit test never walks the scene.
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<Press> presses_;
    // The back-key buttons found by PressBack, bottom first; kept to reuse its room.
    std::vector<Ref<Button>> backKeys_;
};

}  // namespace evo
