#pragma once
// Ease: the shape of a tween's progress over its duration. The Penner curves,
// plus Flash, which runs start-to-end-and-back a given number of half-cycles.

#include "engine/core/reflect.h"

namespace evo {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    Flash,
};

// The ease of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress of `ease` at time `t` in [0, 1]: 0 at the start value, 1 at the end value
// (Back and Elastic overshoot in between). `flashCount` is the number of half-cycles
// of Flash (at least one): an even count ends back at the start.
float EvaluateEase(Ease ease, float t, int flashCount = 1);

}  // namespace evo

EVO_ENUM_NAMES(evo::Ease, "Linear", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InSine",
               "OutSine", "InOutSine", "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce", "InOutBounce",
               "InElastic", "OutElastic", "Flash");
