#pragma once
// RenderSettings: the look of the whole scene: ambient light and linear fog.

#include "engine/core/color.h"
#include "engine/core/reflect.h"

namespace evo {

struct RenderSettings {
    Color ambientColor{0.2f, 0.2f, 0.2f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    // Distances from the camera where fog starts and where it is full.
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    void Reflect(Reflector& r) {
        r.Field("ambientColor", ambientColor);
        r.Field("fog", fog);
        r.Field("fogColor", fogColor);
        r.Field("fogStartDistance", fogStartDistance);
        r.Field("fogEndDistance", fogEndDistance);
    }
};

}  // namespace evo
