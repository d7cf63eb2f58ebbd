#pragma once
// WebPlatform: the platform parts of a browser run, owned together.

#include "engine/backend/web/web_browser.h"
#include "engine/backend/web/web_network.h"
#include "engine/core/random.h"
#include "engine/platform/null_screen_keyboard.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/unavailable_advertising_id.h"
#include "engine/prefs/storage_area.h"

namespace evo {

class WebPlatform {
public:
    // Reads the browser once; the device id lives in `storage` and is made from
    // `idRandom` on the first visit.
    WebPlatform(StorageArea& storage, Random& idRandom);

    // References to the parts, for SetPlatform.
    PlatformServices Services() { return {device_, app_, network_, advertisingId_, browser_, keyboard_}; }

private:
    DeviceInfo device_;
    AppInfo app_;
    WebNetwork network_;
    UnavailableAdvertisingId advertisingId_;
    WebBrowser browser_;
    NullScreenKeyboard keyboard_;
};

}  // namespace evo
