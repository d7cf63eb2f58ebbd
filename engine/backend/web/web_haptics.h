#pragma once
// WebHaptics: the haptics library on a phone's browser: each preset becomes a
// short vibration pattern for navigator.vibrate. Browsers without a vibrator
// (desktops, iOS) have no vibrate and stay still; the browser itself ignores
// it until the player has touched the page.

#include "engine/services/haptics.h"

namespace evo {

class WebHaptics final : public Haptics {
public:
    void Play(HapticPreset preset) override;
};

}  // namespace evo
