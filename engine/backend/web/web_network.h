#pragma once
// WebNetwork: reachable while the browser says it is online (navigator.onLine),
// asked every second.

#include "engine/platform/probed_network.h"

namespace evo {

class WebNetwork final : public ProbedNetwork {
public:
    WebNetwork() : ProbedNetwork(&Probe, kProbeInterval) {}

    // Asks the browser now.
    static NetworkReachability Probe();

    static constexpr float kProbeInterval = 1.0f;
};

}  // namespace evo
