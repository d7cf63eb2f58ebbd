#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_system.h"

namespace evo {

namespace {

// Share of the glide's speed kept after one second.
constexpr float kSpeedKeptPerSecond = 0.135f;
// Below this speed (viewport units per second) a glide stops.
constexpr float kRestSpeed = 10;
// How much of the last frame's speed a drag takes into its own, so a release
// glides at the finger's recent speed and a finger held still first glides at none.
constexpr float kSpeedFollow = 0.5f;

Vec2 ScreenOf(const Scene& scene) {
    const UiSystem* ui = scene.FindSystem<UiSystem>();
    return ui ? ui->ScreenSize() : kReferenceScreenSize;
}

}  // namespace

ScrollView::Extent ScrollView::Measure() const {
    const auto* viewport = Owner().GetComponent<RectTransform>();
    const RectTransform* moving = content.Get();
    if (!viewport || !moving) return {};
    const UiFrame frame = viewport->Frame(ScreenOf(GetScene()));
    const Rect view = frame.Bounds();
    const Rect list = moving->ChildFrame(frame).Bounds();
    const float pixelsPerUnit = std::max(std::abs(frame.scale.y), 1e-6f);
    return {(list.Max().y - view.Max().y) / pixelsPerUnit, std::max(0.f, (list.size.y - view.size.y) / pixelsPerUnit),
            pixelsPerUnit};
}

float ScrollView::MoveTo(float position, const Extent& now) {
    const float clamped = std::clamp(position, 0.f, now.max);
    RectTransform* moving = content.Get();
    if (!moving) return now.position;
    if (clamped != now.position) moving->SetAnchoredPosition(moving->AnchoredPosition() + Vec2(0, clamped - now.position));
    return clamped;
}

void ScrollView::BeginDrag(Vec2 position) {
    dragging_ = true;
    fingerY_ = position.y;
    velocity_ = 0;
    lastFramePosition_ = ScrollPosition();
}

void ScrollView::Drag(Vec2 position) {
    if (!dragging_) return;
    const Extent now = Measure();
    // Step by step rather than from the grab point, so a finger that pushed
    // past an end moves the list again as soon as it turns back.
    MoveTo(now.position + (position.y - fingerY_) / now.pixelsPerUnit, now);
    fingerY_ = position.y;
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::OnFrame() {
    const float dt = GetScene().Clock().UnscaledDeltaTime();
    const Extent now = Measure();
    float target = now.position;
    if (dragging_) {
        if (dt > 0) velocity_ += ((now.position - lastFramePosition_) / dt - velocity_) * kSpeedFollow;
    } else if (velocity_ != 0) {
        target += velocity_ * dt;
        velocity_ *= std::pow(kSpeedKeptPerSecond, dt);
        if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    }
    // Also brings the content back inside when the list or the viewport changed size.
    lastFramePosition_ = MoveTo(target, now);
    if (lastFramePosition_ != target && !dragging_) velocity_ = 0;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::Reflect(Reflector& r) {
    Script::Reflect(r);
    r.Field("content", content);
}

ScrollView* ScrollViewAround(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (ScrollView* scroll = o->GetComponent<ScrollView>(); scroll && scroll->IsLive()) return scroll;
    }
    return nullptr;
}

}  // namespace evo
