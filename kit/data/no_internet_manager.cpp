/*
 * Keeps a blocking canvas in step with network reachability, starting hidden.
 */
#include "kit/data/no_internet_manager.h"

#include "engine/platform/platform_services.h"

namespace evo {

void NoInternetManager::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("canvas", canvas);
}

void NoInternetManager::OnCreate() {
    BaseManager::OnCreate();
    canvas->SetActive(false);
}

void NoInternetManager::CheckInternet() {
    const bool offline = !Platform().network.IsReachable();
    // Compares first, so SetActive runs only when connectivity changes.
    if (canvas->ActiveSelf() != offline) canvas->SetActive(offline);
}

}  // namespace evo
