/*
 * Lays elements out by recursion: Frame() asks ParentFrameOf() for the frame above, which may call
 * Frame() again, until a root canvas or the top of the tree ends the climb. ChildFrame() then
 * applies anchors, offsets, pivot and transform on the way back down. Nothing is cached here, so a
 * query walks the ancestors again.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace evo {

namespace {

// The root canvas sitting on `object` itself, or nullptr.
const Canvas* RootCanvasOn(const SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

}  // namespace

void RectTransform::SetSizeDelta(Vec2 size) {
    // Read before the offsets change, since it is derived from them. At pivot 0.5, position 10 and
    // size 40 give offsets -10 and 30, whose pivot point is 10 again.
    const Vec2 position = AnchoredPosition();
    offsetMin_ = position - pivot_ * size;
    offsetMax_ = offsetMin_ + size;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec2 size = SizeDelta();
    offsetMin_ = position - pivot_ * size;
    offsetMax_ = offsetMin_ + size;
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent) const {
    const Rect& p = parent.local;
    // In a parent 200 wide starting at -100, anchors 0 and 1 with offsets 10 and -10 give low -90
    // and high 90, a width of 180.
    const Vec2 low = p.min + anchorMin_ * p.size + offsetMin_;
    const Vec2 high = p.min + anchorMax_ * p.size + offsetMax_;
    const Vec2 size = high - low;
    const Transform& t = GetTransform();
    const Vec2 pivotInParent = low + pivot_ * size + Vec2(t.LocalPosition());
    // The origin is the pivot and the local rectangle is measured from it, so scaling leaves the
    // pivot in place.
    return {parent.origin + parent.scale * pivotInParent, parent.scale * Vec2(t.LocalScale()), {-pivot_ * size, size}};
}

UiFrame RectTransform::Frame(Vec2 screen) const {
    if (const Canvas* canvas = RootCanvasOn(Owner())) return canvas->RootFrame(this, screen);
    const SceneObject* parent = Owner().Parent();
    return ChildFrame(parent ? ParentFrameOf(*parent, screen) : UiFrame{});
}

Rect RectTransform::CanvasRect(Vec2 screen) const {
    const Rect r = ScreenRect(screen);
    const Canvas* canvas = RootCanvas();
    const float scale = canvas ? canvas->ScaleFactor(screen) : 1;
    return {r.min / scale, r.size / scale};
}

std::array<Vec3, 4> RectTransform::WorldCorners(Vec2 screen) const {
    const Rect r = ScreenRect(screen);
    const Vec2 max = r.Max();
    std::array<Vec3, 4> corners{Vec3{r.min.x, r.min.y, 0}, Vec3{r.min.x, max.y, 0}, Vec3{max.x, max.y, 0},
                                Vec3{max.x, r.min.y, 0}};
    const Canvas* canvas = RootCanvas();
    if (canvas && !canvas->IsScreenSpace()) {
        const Transform& root = canvas->GetTransform();
        for (Vec3& c : corners) c = root.TransformPoint(c);
    }
    return corners;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        // No early exit: a canvas higher up replaces a nearer one, so the outermost wins.
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

void RectTransform::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("anchorMin", anchorMin_);
    r.Field("anchorMax", anchorMax_);
    r.Field("offsetMin", offsetMin_);
    r.Field("offsetMax", offsetMax_);
    r.Field("pivot", pivot_);
}

UiFrame ParentFrameOf(const SceneObject& object, Vec2 screen) {
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->Frame(screen);
    // Reached only without a rect transform, so RootFrame gets null and uses a centred pivot.
    if (const Canvas* canvas = RootCanvasOn(object)) return canvas->RootFrame(nullptr, screen);
    const SceneObject* parent = object.Parent();
    return parent ? ParentFrameOf(*parent, screen) : UiFrame{};
}

}  // namespace evo
