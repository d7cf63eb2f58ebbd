#pragma once
// DesktopNetwork: reachable while some interface other than loopback is up with
// an address, probed every couple of seconds.

#include "engine/platform/probed_network.h"

namespace evo {

class DesktopNetwork final : public ProbedNetwork {
public:
    DesktopNetwork() : ProbedNetwork(&Probe, kProbeInterval) {}

    // Asks the system now.
    static NetworkReachability Probe();

    static constexpr float kProbeInterval = 2.0f;
};

}  // namespace evo
