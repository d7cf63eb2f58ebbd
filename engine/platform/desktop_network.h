#pragma once
// DesktopNetwork: reachable while some interface other than loopback is up with an address.

#include "engine/platform/network.h"

namespace evo {

class DesktopNetwork final : public Network {
public:
    DesktopNetwork() : reachability_(Probe()) {}
    NetworkReachability Reachability() const override { return reachability_; }
    // Probes again every couple of seconds: asking the system every frame would cost a system call and an allocation.
    void Poll(float realDelta) override;

    // Asks the system now.
    static NetworkReachability Probe();

private:
    NetworkReachability reachability_;
    float sinceProbe_ = 0;
};

}  // namespace evo
