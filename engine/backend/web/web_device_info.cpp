/*
 * Fills a DeviceInfo from the browser and the page's storage. Strings cross from JavaScript
 * through the single slot Module.evoText, so each block that sets it is followed by its own
 * TakePageText.
 */
#include "engine/backend/web/web_device_info.h"

#include <emscripten.h>

#include "engine/backend/web/page_text.h"
#include "engine/platform/device_id.h"
#include "engine/platform/log.h"

namespace evo {

namespace {

std::string LoadOrCreateWebDeviceId(StorageArea& storage, Random& idRandom) {
    for (const auto& [key, value] : storage.Entries(kWebDeviceIdKey)) {
        // A stored value that is not a valid id is passed over, and the new one made below
        // replaces it.
        if (key == kWebDeviceIdKey && IsValidDeviceId(value)) return value;
    }
    std::string id = MakeDeviceId(idRandom);
    // When storage refuses, the new id still serves this run.
    if (!storage.Set(kWebDeviceIdKey, id)) Log::Warning("cannot store the device id in localStorage (storage refused)");
    return id;
}

}  // namespace

DeviceInfo ReadWebDeviceInfo(StorageArea& storage, Random& idRandom) {
    DeviceInfo info;
    info.deviceId = LoadOrCreateWebDeviceId(storage, idRandom);
    info.model = "Browser";
    EM_ASM({ Module.evoText = navigator.userAgent || "unknown browser"; });
    info.operatingSystem = TakePageText();
    // The browser reports gigabytes, so 0.5 becomes 512; where it reports nothing the result is 0.
    info.memoryMegabytes = EM_ASM_INT({ return Math.round((navigator.deviceMemory || 0) * 1024); });
    info.processorCount = EM_ASM_INT({ return navigator.hardwareConcurrency || 0; });
    info.processorType = "wasm32";
    EM_ASM({ Module.evoText = navigator.language; });
    info.language = LanguageOfLocale(TakePageText());
    return info;
}

}  // namespace evo
