/*
 * Adds a light's colour and intensity to the fields its base behaviour reflects.
 */
#include "engine/render/light.h"

namespace evo {

void Light::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("color", color_);
    r.Field("intensity", intensity_);
}

}  // namespace evo
