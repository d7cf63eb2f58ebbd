#pragma once
// RenderSettings: the look of the whole scene: ambient light, linear fog, and
// a sky behind everything, from the horizon colour straight ahead to the top
// colour overhead (and the horizon colour below it), wherever the camera looks.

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
    bool sky = false;
    Color skyTopColor{0.18f, 0.5f, 0.95f, 1};
    Color skyHorizonColor{0.8f, 0.9f, 1, 1};

    void Reflect(Reflector& r) {
        r.Field("ambientColor", ambientColor);
        r.Field("fog", fog);
        r.Field("fogColor", fogColor);
        r.Field("fogStartDistance", fogStartDistance);
        r.Field("fogEndDistance", fogEndDistance);
        r.Field("sky", sky);
        r.Field("skyTopColor", skyTopColor);
        r.Field("skyHorizonColor", skyHorizonColor);
    }
};

}  // namespace evo
