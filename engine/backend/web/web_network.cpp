#include "engine/backend/web/web_network.h"

#include <emscripten.h>

namespace evo {

namespace {
constexpr float kProbeInterval = 1.0f;
}

void WebNetwork::Poll(float realDelta) {
    sinceProbe_ += realDelta;
    if (sinceProbe_ < kProbeInterval) return;
    sinceProbe_ = 0;
    reachability_ = Probe();
}

NetworkReachability WebNetwork::Probe() {
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace evo
