/*
 * Walks the system's interface list and reports a local network as soon as one usable interface is
 * found; a failed listing counts as not reachable.
 */
#include "engine/platform/desktop_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace evo {

NetworkReachability DesktopNetwork::Probe() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (const ifaddrs* it = list; it && !up; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        // ifa_addr can be null, so it is tested before its family is read.
        const bool hasAddress = it->ifa_addr && (it->ifa_addr->sa_family == AF_INET || it->ifa_addr->sa_family == AF_INET6);
        up = hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace evo
