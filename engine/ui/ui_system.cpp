#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/document_order.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace evo {

namespace {

// Room for the canvases a game shows at once, so one coming later grows nothing.
constexpr std::size_t kCanvasesReady = 32;

// Live canvases at and below `object`.
void CollectLiveCanvases(const SceneObject& object, std::vector<Ref<Canvas>>& out) {
    for (const auto& c : object.Components()) {
        if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && canvas->IsLive()) out.push_back(canvas);
    }
    for (const SceneObject* child : object.Children()) CollectLiveCanvases(*child, out);
}

// Whether `a` is drawn under `b`: a lower sort order, or the same one and earlier in document order.
bool DrawnBefore(const Canvas& a, const Canvas& b) {
    if (a.SortOrder() != b.SortOrder()) return a.SortOrder() < b.SortOrder();
    return PrecedesInDocument(a.Owner(), b.Owner());
}

// How far up or down a finger pressed in a scroll view moves before the press
// becomes a drag of the list, as a share of the screen's height: a tap that
// wobbles a little still clicks.
constexpr float kDragThreshold = 0.01f;

}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene) {
    canvases_.reserve(kCanvasesReady);
    sorted_.reserve(kCanvasesReady);
    for (const SceneObject* root : scene_.Roots()) CollectLiveCanvases(*root, canvases_);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& ref) { return ref == &canvas || ref == nullptr; });
}

Vec2 UiSystem::ScreenSize() const {
    const InputSystem* input = scene_.FindSystem<InputSystem>();
    return input ? input->ScreenSize() : kReferenceScreenSize;
}

void UiSystem::SortCanvases() {
    // Sort order and places may change at any time, so sort at each use; document order breaks ties.
    sorted_.clear();
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.Get();
        if (!c || !c->IsLive() || !c->IsScreenSpace() || !c->IsRootCanvas()) continue;
        // An insertion sort: a handful of canvases, and it never allocates.
        const auto at = std::upper_bound(sorted_.begin(), sorted_.end(), c,
                                         [](const Canvas* a, const Canvas* b) { return DrawnBefore(*a, *b); });
        sorted_.insert(at, c);
    }
}

UiHit UiSystem::Raycast(Vec2 position) {
    SortCanvases();
    const Vec2 screen = ScreenSize();
    UiHit hit;
    for (const Canvas* canvas : sorted_) {
        const SceneObject& root = canvas->Owner();
        const UiFrame frame = canvas->RootFrame(root.GetComponent<RectTransform>(), screen);
        // The root's own graphics count too; its children are tested inside its frame.
        HitTest(root, frame, position, hit.graphic);
    }
    if (!hit.graphic) return hit;
    for (const SceneObject* o = &hit.graphic->Owner(); o; o = o->Parent()) {
        if (Selectable* s = o->GetComponent<Selectable>()) {
            if (s->AcceptsPointers()) hit.widget = s;
            break;
        }
    }
    return hit;
}

void UiSystem::HitTest(const SceneObject& object, const UiFrame& frame, Vec2 position, Graphic*& hit) const {
    if (!object.ActiveInHierarchy()) return;
    if (ClipsChildren(object) && !frame.Bounds().Contains(position)) return;
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect && frame.Bounds().Contains(position)) {
        for (const auto& c : object.Components()) {
            auto* g = ComponentCast<Graphic>(c.get());
            if (g && g->BlocksPointers()) hit = g;
        }
    }
    for (const SceneObject* child : object.Children()) {
        const auto* childRect = child->GetComponent<RectTransform>();
        HitTest(*child, childRect ? childRect->ChildFrame(frame) : frame, position, hit);
    }
}

bool UiSystem::PressBack() {
    SortCanvases();
    backKeys_.clear();
    for (const Canvas* canvas : sorted_) CollectBackKeys(canvas->Owner());
    const Vec2 screen = ScreenSize();
    for (auto it = backKeys_.rbegin(); it != backKeys_.rend(); ++it) {
        Button* button = it->Get();
        const auto* rect = button ? button->Owner().GetComponent<RectTransform>() : nullptr;
        if (!rect || Raycast(rect->ScreenRect(screen).Center()).widget != button) continue;
        button->Click();
        return true;
    }
    return false;
}

void UiSystem::CollectBackKeys(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (Button* button = object.GetComponent<Button>(); button && button->BackKey() && button->AcceptsPointers()) {
        backKeys_.push_back(button);
    }
    for (const SceneObject* child : object.Children()) CollectBackKeys(*child);
}

WidgetPointer UiSystem::PointerFor(const Selectable& widget, const PointerEvent& event) const {
    const auto* rect = widget.Owner().GetComponent<RectTransform>();
    return {event.id, event.position, rect ? rect->ScreenRect(ScreenSize()) : Rect{}};
}

UiSystem::Press* UiSystem::FindPress(int id) {
    for (Press& p : presses_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void UiSystem::MaybeStartDrag(Press& press, Vec2 position) {
    ScrollView* scroll = press.scroll.Get();
    if (press.dragging || !scroll || std::abs(position.y - press.downAt.y) <= kDragThreshold * ScreenSize().y) return;
    press.dragging = true;
    if (Selectable* widget = press.widget.Get()) widget->PointerCancel();
    scroll->BeginDrag(press.downAt);
}

bool UiSystem::HandlePointer(Scene&, const PointerEvent& event) {
    if (event.phase == PointerPhase::Down) {
        const UiHit hit = Raycast(event.position);
        ScrollView* scroll = hit.graphic ? ScrollViewAround(hit.graphic->Owner()) : nullptr;
        if (hit.widget || scroll) presses_.push_back({event.id, hit.widget, scroll, event.position});
        if (hit.widget) hit.widget->PointerDown(PointerFor(*hit.widget, event));
        return hit.graphic != nullptr;
    }
    Press* press = FindPress(event.id);
    if (!press) return false;
    Selectable* widget = press->widget.Get();
    if (event.phase == PointerPhase::Move) {
        MaybeStartDrag(*press, event.position);
        if (press->dragging) {
            if (ScrollView* scroll = press->scroll.Get()) scroll->Drag(event.position);
        } else if (widget) {
            widget->PointerDrag(PointerFor(*widget, event));
        }
        return true;
    }
    // Forget the press before the widget's listeners run: they may press again.
    const Press ended = *press;
    presses_.erase(presses_.begin() + (press - presses_.data()));
    if (ended.dragging) {
        if (ScrollView* scroll = ended.scroll.Get()) scroll->EndDrag();
        return true;
    }
    if (!widget) return true;
    if (event.phase == PointerPhase::Up) {
        widget->PointerUp(PointerFor(*widget, event), Raycast(event.position).widget == widget);
    } else {
        widget->PointerCancel();
    }
    return true;
}

}  // namespace evo
