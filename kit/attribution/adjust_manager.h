#pragma once
// AdjustManager: the install-attribution back-end. It only starts its SDK with
// the app token of the build (the configuration's MmpAdjustAppToken); named
// events and consent do not go to it.

#include "kit/attribution/mmp_base_manager.h"

namespace evo {

class AdjustManager : public MmpBaseManager {
    EVO_TYPE(AdjustManager)

public:
    // Starts the SDK in production with suppressed logging, or warns when no token is set.
    void Init() override;
};

}  // namespace evo
