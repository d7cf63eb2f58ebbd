#pragma once
// ScriptedNetwork: a network whose state tests switch.

#include "engine/platform/network.h"

namespace evo {

class ScriptedNetwork final : public Network {
public:
    NetworkReachability Reachability() const override { return reachability_; }
    // Takes effect at once.
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }

private:
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace evo
