#pragma once
// DesktopPlatform: the platform parts of a Linux desktop run, owned together.

#include <string>

#include "engine/core/random.h"
#include "engine/platform/desktop_browser.h"
#include "engine/platform/desktop_network.h"
#include "engine/platform/null_screen_keyboard.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/unavailable_advertising_id.h"

namespace evo {

class DesktopPlatform {
public:
    // Reads the device once; the device id lives in `dataDirectory` and is made
    // from `idRandom` on the first run (seed it from SystemEntropySeed, not --seed).
    DesktopPlatform(const std::string& dataDirectory, Random& idRandom);

    // References to the parts, for SetPlatform.
    PlatformServices Services() { return {device_, app_, network_, advertisingId_, browser_, keyboard_}; }

private:
    DeviceInfo device_;
    AppInfo app_;
    DesktopNetwork network_;
    UnavailableAdvertisingId advertisingId_;
    DesktopBrowser browser_;
    NullScreenKeyboard keyboard_;
};

}  // namespace evo
