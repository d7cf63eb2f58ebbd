/*
 * Passes rate-popup requests to the scene's rating service, with the configuration switch deciding
 * whether the automatic paths act.
 */
#include "kit/attribution/rate_manager.h"

#include "kit/core/kit_services.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"

namespace evo {

bool RateManager::IsShow() const { return KitServices(GetScene()).Rate().IsPopupShown(); }

void RateManager::Show(bool force) {
    RatePopup& rate = KitServices(GetScene()).Rate();
    if (force) {
        rate.ForceShow();
    } else {
        rate.ShowIfConditionsMet();
    }
}

void RateManager::OnGameFinished(bool levelComplete) {
    // A lost level never prompts, and this path never forces, so the package's own conditions
    // still apply.
    if (QZMANAGER->Config().RateBoxShow && levelComplete) Show(false);
}

void RateManager::OnFirstFrame() {
    const QZConfig& config = QZMANAGER->Config();
    if (!config.RateBoxShow) return;
    KitServices(GetScene()).Rate().SetStoreIds(config.appleId, config.GetAndroidId());
}

}  // namespace evo
