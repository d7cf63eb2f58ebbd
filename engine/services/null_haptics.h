#pragma once
// NullHaptics: a device without a vibrator.

#include "engine/services/haptics.h"

namespace evo {

class NullHaptics final : public Haptics {
public:
    void Play(HapticPreset) override {}
};

}  // namespace evo
