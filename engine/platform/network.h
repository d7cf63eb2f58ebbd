#pragma once
// Network: whether the internet can be reached, as cheaply as the game asks (every frame).

namespace evo {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    virtual ~Network() = default;
    // The last known state; never blocks.
    virtual NetworkReachability Reachability() const = 0;
    bool IsReachable() const { return Reachability() != NetworkReachability::NotReachable; }
    // Called once per frame with the real time it took, to refresh the state now and then.
    virtual void Poll(float realDelta) { (void)realDelta; }
};

}  // namespace evo
