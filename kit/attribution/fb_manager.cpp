/*
 * Initialises the social SDK when an application id is configured, and drives the scene's time
 * scale from the SDK's visibility reports.
 */
#include "kit/attribution/fb_manager.h"

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "kit/ads/ads_manager.h"
#include "kit/core/kit_services.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"

namespace evo {

void FBManager::OnCreate() {
    BaseManager::OnCreate();
    const std::string& appId = QZMANAGER->Config().FbAppId;
    if (appId.empty()) {
        QZConfig::LogWarning("[Facebook] not init");
        return;
    }
    // Set before the calls below, since InitCallback and OnGameVisibilityChanged return at once
    // while it is false.
    _isEnable = true;
    SocialService& social = KitServices(GetScene()).Social();
    if (social.IsInitialized()) {
        InitCallback();
        return;
    }
    const Ref<FBManager> self(this);
    social.Initialize(
        appId, [self] { if (self) self->InitCallback(); },
        [self](bool shown) { if (self) self->OnGameVisibilityChanged(shown); });
}

void FBManager::InitCallback() {
    if (!_isEnable) return;
    SocialService& social = KitServices(GetScene()).Social();
    // The SDK's callback carries no result, so success is read from the service.
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        Log::Warning("Failed to Initialize the Facebook SDK");
    }
}

void FBManager::OnGameVisibilityChanged(bool isGameShown) {
    if (!_isEnable) return;
    // A full-screen ad keeps the game frozen; it restores time itself when it closes.
    const Ref<AdsManager> ads = QZMANAGER->adsManager();
    const bool adOnScreen = ads && ads->IsInterstitialOrRewardedVisible();
    // Time runs only when the game is shown and no such ad is up: shown behind an ad gives 0, and
    // hidden gives 0. The scale returns to 1, not to an earlier value.
    GetScene().Clock().SetTimeScale(isGameShown && !adOnScreen ? 1.f : 0.f);
}

}  // namespace evo
