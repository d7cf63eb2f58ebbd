#pragma once
// TestPlatform: a full set of scripted platform parts whose values tests set.

#include "engine/platform/platform_services.h"
#include "engine/platform/scripted_advertising_id.h"
#include "engine/platform/scripted_browser.h"
#include "engine/platform/scripted_network.h"
#include "engine/platform/scripted_screen_keyboard.h"

namespace evo {

// A plausible phone, the same on every machine.
DeviceInfo TestDeviceInfo();

struct TestPlatform {
    DeviceInfo device = TestDeviceInfo();
    AppInfo app = BuildAppInfo();
    ScriptedNetwork network;
    ScriptedAdvertisingId advertisingId;
    ScriptedBrowser browser;
    ScriptedScreenKeyboard keyboard;

    // References to the parts above, for SetPlatform.
    PlatformServices Services() { return {device, app, network, advertisingId, browser, keyboard}; }
};

}  // namespace evo
