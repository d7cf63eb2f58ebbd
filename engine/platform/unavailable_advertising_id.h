#pragma once
// UnavailableAdvertisingId: a device without an advertising id (the desktop); every request is answered with none.

#include "engine/platform/advertising_id.h"

namespace evo {

class UnavailableAdvertisingId final : public AdvertisingIdSource {
protected:
    std::optional<AdvertisingIdAnswer> Answer(int) override {
        return AdvertisingIdAnswer{{}, false, "this device has no advertising id"};
    }
};

}  // namespace evo
