/*
 * Fills the device and app descriptions at construction; the other parts are default-constructed.
 */
#include "engine/backend/web/web_platform.h"

#include "engine/backend/web/web_device_info.h"

namespace evo {

WebPlatform::WebPlatform(StorageArea& storage, Random& idRandom)
    : device_(ReadWebDeviceInfo(storage, idRandom)), app_(BuildAppInfo()) {}

}  // namespace evo
