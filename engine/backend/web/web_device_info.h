#pragma once
// Device facts of a browser: language, processor count and memory as the
// browser tells them, its user agent as the system, and an id made once and
// kept in the page's storage.

#include "engine/core/random.h"
#include "engine/platform/device_info.h"
#include "engine/prefs/storage_area.h"

namespace evo {

// The key of the device id in `storage` (outside the preference store's "evorun." keys).
inline constexpr std::string_view kWebDeviceIdKey = "evorun-device-id";

// The whole record; the device id is read from `storage`, or made from `idRandom` and stored.
DeviceInfo ReadWebDeviceInfo(StorageArea& storage, Random& idRandom);

}  // namespace evo
