/*
 * Keeps the list of attribution back-ends in use and forwards calls to them. OnCreate fills the
 * list from the configuration, so it has to run before Init, SendEvent or SetConsent can reach a
 * back-end.
 */
#include "kit/attribution/mmp_manager.h"

#include "engine/core/scene_object.h"
#include "kit/attribution/adjust_manager.h"
#include "kit/attribution/tenjin_manager.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"

namespace evo {

void MmpManager::OnCreate() {
    // Must come first: the base step looks up QZMANAGER, which the next line dereferences.
    BaseManager::OnCreate();
    const QZConfig& config = QZMANAGER->Config();
    if (config.MmpAdjust && adjustManager) _mmps.emplace_back(adjustManager);
    if (config.MmpTenjin && tenjinManager) _mmps.emplace_back(tenjinManager);
}

void MmpManager::Init() {
    for (const Ref<MmpBaseManager>& mmp : _mmps) {
        if (!mmp) continue;
        mmp->Owner().SetActive(true);
        mmp->Init();
    }
    // Raised even when no back-end is switched on, so listeners are not left waiting.
    OnMmpsInit.Invoke();
}

void MmpManager::SendEvent(const std::string& eventName) {
    for (const Ref<MmpBaseManager>& mmp : _mmps) {
        if (mmp) mmp->SendEvent(eventName);
    }
}

void MmpManager::SetConsent(bool consent) {
    for (const Ref<MmpBaseManager>& mmp : _mmps) {
        if (mmp) mmp->SetConsent(consent);
    }
}

void MmpManager::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("adjustManager", adjustManager);
    r.Field("tenjinManager", tenjinManager);
}

}  // namespace evo
