#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace evo {

float Canvas::ScaleFactor(Vec2 screen) const {
    if (!IsScreenSpace()) return 1;
    const Vec2 ref = referenceResolution_;
    if (!(screen.x > 0 && screen.y > 0 && ref.x > 0 && ref.y > 0)) return 1;
    // Blend in log space so that a screen twice as wide and half as tall scales by 1 at 0.5.
    const float logScale = Lerp(std::log2(screen.x / ref.x), std::log2(screen.y / ref.y), match_);
    return std::exp2(logScale);
}

UiFrame Canvas::RootFrame(const RectTransform* root, Vec2 screen) const {
    const Vec2 pivot = root ? root->Pivot() : Vec2{0.5f, 0.5f};
    if (!IsScreenSpace()) {
        const Vec2 size = root ? root->SizeDelta() : Vec2{0, 0};
        return {{0, 0}, {1, 1}, {-pivot * size, size}};
    }
    // The root covers the screen whatever its own anchors and offsets say.
    const float scale = ScaleFactor(screen);
    const Vec2 size = screen / scale;
    return {pivot * screen, {scale, scale}, {-pivot * size, size}};
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* p = Owner().Parent(); p; p = p->Parent()) {
        if (p->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::OnEnable() {
    if (UiSystem* ui = GetScene().FindSystem<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = GetScene().FindSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

void Canvas::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("renderMode", renderMode_);
    r.Field("sortOrder", sortOrder_);
    r.Field("referenceResolution", referenceResolution_);
    r.Field("matchWidthOrHeight", match_);
}

}  // namespace evo
