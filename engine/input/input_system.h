#pragma once
// InputSystem: the first phase of the frame. It polls the pointer source, keeps
// the state of held pointers, and hands each event to the UI layer first (which
// says whether a widget took it) and then to the gesture system, which hears
// every event either way. The UI layer is the scene's system that is a
// PointerHandler, looked up at each frame, so neither system holds the other.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/input/gesture_system.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_source.h"

namespace evo {

// The size of the reference layout: a portrait phone screen, in pixels.
inline constexpr Vec2 kReferenceScreenSize{1248, 2688};

class InputSystem : public SceneSystem {
public:
    // Pointer events a frame has room for ahead: a busy frame (several fingers
    // down and up at once) then grows no list mid-level.
    static constexpr std::size_t kEventsReady = 32;
    explicit InputSystem(std::unique_ptr<PointerSource> source = nullptr) : source_(std::move(source)) {
        events_.reserve(kEventsReady);
    }

    // Where pointer events come from (none: no input).
    void SetSource(std::unique_ptr<PointerSource> source) { source_ = std::move(source); }
    PointerSource* Source() const { return source_.get(); }
    // Screen size in pixels; the backend sets it. A size that is not positive
    // and finite (a minimised window) is ignored and the last one kept.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels);

    GestureSystem& Gestures() { return gestures_; }

    // The pointers held now, oldest first.
    std::span<const Pointer> Pointers() const { return pointers_; }
    bool IsAnyPointerDown() const { return !pointers_.empty(); }
    // The held pointer `id`, or nullptr.
    const Pointer* FindPointer(int id) const;

    void OnInput(Scene& scene) override;

private:
    void Deliver(Scene& scene, PointerHandler* widgetLayer, const PointerEvent& event);

    std::unique_ptr<PointerSource> source_;
    GestureSystem gestures_;
    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> events_;
    Vec2 screenSize_ = kReferenceScreenSize;
};

}  // namespace evo
