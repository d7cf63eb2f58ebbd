#pragma once
// HapticPreset: the nine vibration patterns of the haptics library, in its numbering.

#include "engine/core/reflect.h"

namespace evo {

enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

}  // namespace evo

EVO_ENUM_NAMES(evo::HapticPreset, "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact",
               "HeavyImpact", "RigidImpact", "SoftImpact");
