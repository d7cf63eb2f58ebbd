/*
 * Finds the kit core once for all managers through static references, and lets clean-up tell a
 * scene unload from an application exit.
 */
#include "kit/core/base_manager.h"

#include "engine/core/scene.h"
#include "kit/analytics/ads.h"
#include "kit/core/qz_manager.h"

namespace evo {

void BaseManager::OnCreate() {
    if (QZMANAGER != nullptr) return;
    for (SceneObject* root : GetScene().Roots()) {
        if (QZMANAGER == nullptr) QZMANAGER = root->GetComponentInChildren<QZManager>(true);
        if (CROSSPROMO == nullptr) CROSSPROMO = root->GetComponentInChildren<Ads>(true);
        // The walk ends at the root holding the core, so a cross-promotion view under a later root
        // is not found.
        if (QZMANAGER != nullptr) break;
    }
}

bool BaseManager::IsInit() { return QZMANAGER != nullptr; }

void BaseManager::OnQuit() { isQuitting = true; }

void BaseManager::OnDestroyed() {
    if (!isQuitting) OnDestroyNotQuitting();
}

}  // namespace evo
