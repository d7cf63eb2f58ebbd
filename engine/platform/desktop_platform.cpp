/*
 * Reads the device facts and build values once, at construction; the other parts are
 * default-built.
 */
#include "engine/platform/desktop_platform.h"

#include "engine/platform/desktop_device_info.h"

namespace evo {

DesktopPlatform::DesktopPlatform(const std::string& dataDirectory, Random& idRandom)
    : device_(ReadDesktopDeviceInfo(dataDirectory, idRandom)), app_(BuildAppInfo()) {}

}  // namespace evo
