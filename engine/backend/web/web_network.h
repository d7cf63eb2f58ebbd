#pragma once
// WebNetwork: reachable while the browser says it is online (navigator.onLine),
// asked again every second rather than every frame.

#include "engine/platform/network.h"

namespace evo {

class WebNetwork final : public Network {
public:
    WebNetwork() : reachability_(Probe()) {}
    NetworkReachability Reachability() const override { return reachability_; }
    void Poll(float realDelta) override;

    // Asks the browser now.
    static NetworkReachability Probe();

private:
    NetworkReachability reachability_;
    float sinceProbe_ = 0;
};

}  // namespace evo
