#pragma once
// Slider: a value in a range, dragged left to right across its rectangle. The
// value always stays within the range (rounded to whole numbers when asked), and
// a change of it, from a pointer or from code, raises value-changed once; setting
// the value it already has raises nothing.

#include "engine/input/guarded_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace evo {

class Slider : public Selectable {
    EVO_TYPE(Slider)

public:
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Changing the range brings the value into it (raising value-changed if it moves).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    // The value, within the range (also when authored outside it).
    float Value() const { return Constrain(value_); }
    // Clamps (and rounds) `value`; raises value-changed when the result differs.
    void SetValue(float value);
    // The same without raising value-changed.
    void SetValueWithoutNotify(float value);
    // Where the value sits in the range, 0..1.
    float NormalizedValue() const;

    // The rectangle stretched from the left to the value, and the knob at the value.
    void SetFillRect(Ref<RectTransform> rect) { fillRect_ = rect; }
    void SetHandleRect(Ref<RectTransform> rect) { handleRect_ = rect; }

    // Raised with the new value on every change.
    GuardedEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    void Reflect(Reflector& r) override;

protected:
    void OnPressed(const WidgetPointer& pointer) override;
    void OnDragged(const WidgetPointer& pointer) override;

private:
    float Constrain(float value) const;
    // Stores `value` constrained; notifies when it differs from `previous`.
    void Set(float value, float previous, bool notify);
    void FollowPointer(const WidgetPointer& pointer);
    void UpdateVisuals();

    GuardedEvent<float> onValueChanged_;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace evo
