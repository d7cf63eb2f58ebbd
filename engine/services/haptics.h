#pragma once
// Haptics: the haptics library, which plays its preset vibration patterns.

#include "engine/services/frame_service.h"
#include "engine/services/haptic_preset.h"

namespace evo {

class Haptics : public FrameService {
public:
    // Vibrates with `preset` now.
    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace evo
