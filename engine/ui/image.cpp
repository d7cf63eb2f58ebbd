#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace evo {

namespace {

// NaN counts as empty: a bar must never read as anything but a number in 0..1.
float ClampFill(float amount) { return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace

float Image::FillAmount() const { return ClampFill(fillAmount_); }

void Image::SetFillAmount(float amount) { fillAmount_ = ClampFill(amount); }

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("sprite", sprite_);
    r.Field("imageType", type_);
    r.Field("fillMethod", fillMethod_);
    r.Field("fillAmount", fillAmount_);
}

}  // namespace evo
