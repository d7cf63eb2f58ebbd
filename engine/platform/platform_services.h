#pragma once
// Platform(): where scripts reach the device, the application, the network,
// the advertising id, the browser and the on-screen keyboard.
//
// app/ sets the desktop (or web) parts once at start-up, before the scene is
// built; until then, and in tests, scripted parts stand in (a test device,
// this build's application values, a reachable network, an advertising id
// answered one frame later, a browser that only records, a keyboard that never
// opens). Tests point it at a TestPlatform of their own and reset it after.
// PlatformSystem polls the parts once per frame.

#include "engine/platform/advertising_id.h"
#include "engine/platform/app_info.h"
#include "engine/platform/browser.h"
#include "engine/platform/device_info.h"
#include "engine/platform/network.h"
#include "engine/platform/screen_keyboard.h"

namespace evo {

struct PlatformServices {
    const DeviceInfo& device;
    const AppInfo& app;
    Network& network;
    AdvertisingIdSource& advertisingId;
    Browser& browser;
    ScreenKeyboard& keyboard;
};

// The game's platform parts.
const PlatformServices& Platform();
// Points the game at `services`; the parts must outlive their use.
void SetPlatform(const PlatformServices& services);
// Back to the scripted stand-ins.
void ResetPlatform();

}  // namespace evo
