#include "engine/platform/platform_services.h"

#include <optional>

#include "engine/platform/null_screen_keyboard.h"
#include "engine/platform/test_platform.h"

namespace evo {

namespace {
struct Defaults {
    TestPlatform parts;
    NullScreenKeyboard keyboard;
    PlatformServices Services() {
        return {parts.device, parts.app, parts.network, parts.advertisingId, parts.browser, keyboard};
    }
};

Defaults& DefaultParts() {
    static Defaults defaults;
    return defaults;
}

std::optional<PlatformServices>& Current() {
    static std::optional<PlatformServices> current(DefaultParts().Services());
    return current;
}
}  // namespace

DeviceInfo TestDeviceInfo() {
    DeviceInfo info;
    info.deviceId = "0123456789abcdef0123456789abcdef";
    info.model = "Test Phone";
    info.operatingSystem = "Test OS 12";
    info.memoryMegabytes = 4096;
    info.processorCount = 8;
    info.processorFrequencyMhz = 2000;
    info.processorType = "Test CPU";
    info.language = SystemLanguage::English;
    return info;
}

const PlatformServices& Platform() { return *Current(); }

// Reference members cannot be reassigned, so emplace builds a new set in place.
void SetPlatform(const PlatformServices& services) { Current().emplace(services); }

void ResetPlatform() { Current().emplace(DefaultParts().Services()); }

}  // namespace evo
