/*
 * Keeps a number inside a range and moves a fill and a handle to match it. The setters and pointer
 * input all end in Set, which constrains, stores, updates the visuals and then notifies, so a
 * listener sees them already moved. Press and drag both turn the pointer's horizontal position
 * into a value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace evo {

void Slider::SetMinValue(float value) {
    // Read before the bound changes: Value() constrains to the current range, so afterwards it
    // would already give the moved value and no change would be seen.
    const float previous = Value();
    minValue_ = value;
    Set(value_, previous, true);
}

void Slider::SetMaxValue(float value) {
    const float previous = Value();
    maxValue_ = value;
    Set(value_, previous, true);
}

void Slider::SetWholeNumbers(bool whole) {
    const float previous = Value();
    wholeNumbers_ = whole;
    Set(value_, previous, true);
}

void Slider::SetValue(float value) { Set(value, Value(), true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, Value(), false); }

float Slider::NormalizedValue() const {
    const float span = maxValue_ - minValue_;
    // A reversed range works too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return span == 0 ? 0 : (Value() - minValue_) / span;
}

float Slider::Constrain(float value) const {
    // A reversed range still bounds the value; NaN falls to the lower end.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    const float v = std::isnan(value) ? lo : std::clamp(value, lo, hi);
    // Whole numbers only when the range holds one.
    if (!wholeNumbers_ || std::ceil(lo) > std::floor(hi)) return v;
    // Rounding can leave the range: in 0.5..3.5, 3.5 rounds to 4 and is brought back to 3.
    return std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
}

void Slider::Set(float value, float previous, bool notify) {
    value_ = Constrain(value);
    UpdateVisuals();
    if (notify && value_ != previous) onValueChanged_.Invoke(GetScene(), this, "onValueChanged", value_);
}

void Slider::OnPressed(const WidgetPointer& pointer) { FollowPointer(pointer); }

void Slider::OnDragged(const WidgetPointer& pointer) { FollowPointer(pointer); }

void Slider::FollowPointer(const WidgetPointer& pointer) {
    const Rect& r = pointer.widgetRect;
    if (r.size.x <= 0) return;
    // With the left edge at 100 and a width of 200, x = 150 gives 0.25.
    const float t = std::clamp((pointer.position.x - r.min.x) / r.size.x, 0.0f, 1.0f);
    SetValue(Lerp(minValue_, maxValue_, t));
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

// Reflect binds the fields directly, past Set, so the fill and handle catch up here.
void Slider::OnEnable() { UpdateVisuals(); }

void Slider::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("minValue", minValue_);
    r.Field("maxValue", maxValue_);
    r.Field("wholeNumbers", wholeNumbers_);
    r.Field("value", value_);
    r.Field("fillRect", fillRect_);
    r.Field("handleRect", handleRect_);
}

}  // namespace evo
