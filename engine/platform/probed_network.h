#pragma once
// ProbedNetwork: a Network that asks the system at start and then every
// `interval` seconds of real time, since asking every frame would cost a call
// into the system each time.

#include "engine/platform/network.h"

namespace evo {

class ProbedNetwork : public Network {
public:
    using ProbeFunction = NetworkReachability (*)();

    ProbedNetwork(ProbeFunction probe, float interval) : probe_(probe), interval_(interval), reachability_(probe()) {}
    NetworkReachability Reachability() const override { return reachability_; }
    void Poll(float realDelta) override {
        sinceProbe_ += realDelta;
        if (sinceProbe_ < interval_) return;
        sinceProbe_ = 0;
        reachability_ = probe_();
    }

private:
    ProbeFunction probe_;
    float interval_;
    NetworkReachability reachability_;
    float sinceProbe_ = 0;
};

}  // namespace evo
