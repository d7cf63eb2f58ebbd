#pragma once
// How a positional sound fades with distance from the listener.

#include "engine/core/reflect.h"

namespace evo {

// Logarithmic: minDistance / distance (full inside minDistance, no further fading
// past maxDistance). Linear: full inside minDistance down to silence at maxDistance.
enum class AudioRolloffMode { Logarithmic, Linear };

// The gain factor 0..1 at `distance` from the listener.
float RolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);

}  // namespace evo

EVO_ENUM_NAMES(evo::AudioRolloffMode, "Logarithmic", "Linear");
