/*
 * Maps the browser's own online flag to two reachability values; being online counts as local area
 * network.
 */
#include "engine/backend/web/web_network.h"

#include <emscripten.h>

namespace evo {

NetworkReachability WebNetwork::Probe() {
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace evo
