/*
 * Drives the event-attribution SDK through one pointer, _tenjin, which doubles as the connected
 * flag. Init sets it, and until then events and consent calls have no effect. The deep-link answer
 * arrives later through a callback and is copied by key into tenjinData.
 */
#include "kit/attribution/tenjin_manager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "kit/core/kit_services.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_manager.h"  // BaseManager::IsInit needs the complete core

namespace evo {

namespace {

bool IsTrueText(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "true";
}

}  // namespace

std::string TenjinManager::API_KEY() { return KitSettings::Get().Get("API_KEY"); }

void TenjinManager::Init() {
    // OnPause calls Init on every resume, so without this check the link request and revenue
    // subscription would be repeated.
    if (_tenjin != nullptr) return;
    ServicesSystem& services = KitServices(GetScene());
    _tenjin = &services.EventAttribution();
    _tenjin->Connect(API_KEY());
    // The answer may come after this manager is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    _tenjin->RequestDeferredDeepLink([self = Ref<TenjinManager>(this)](const DeepLinkData& data) {
        if (self) self->DeferredDeeplinkCallback(data);
    });
    _tenjin->SubscribeImpressionRevenue(services.Ads());
}

void TenjinManager::SendEvent(const std::string& eventName) {
    if (_tenjin != nullptr) _tenjin->SendEvent(eventName);
}

void TenjinManager::SetConsent(bool consent) {
    if (_tenjin == nullptr) return;
    if (consent) {
        _tenjin->OptIn();
    } else {
        _tenjin->OptOut();
    }
}

void TenjinManager::DeferredDeeplinkCallback(const DeepLinkData& data) {
    // Set for any answer, even an empty one: it marks that the SDK replied, not that fields were
    // found.
    tenjinData.is_init = true;
    const std::pair<const char*, std::string TenjinData::*> texts[] = {
        {"advertising_id", &TenjinData::advertising_id},
        {"ad_network", &TenjinData::ad_network},
        {"campaign_id", &TenjinData::campaign_id},
        {"campaign_name", &TenjinData::campaign_name},
        {"site_id", &TenjinData::site_id},
        {"referrer", &TenjinData::referrer},
        {"deferred_deeplink_url", &TenjinData::deferred_deeplink_url},
    };
    for (const auto& [name, member] : texts) {
        // A key absent from the answer leaves its field as it was.
        if (auto it = data.find(name); it != data.end()) tenjinData.*member = it->second;
    }
    const std::pair<const char*, bool TenjinData::*> flags[] = {
        {"clicked_tenjin_link", &TenjinData::clicked_tenjin_link},
        {"is_first_session", &TenjinData::is_first_session},
    };
    for (const auto& [name, member] : flags) {
        // "True" gives true; other texts, "1" included, give false.
        if (auto it = data.find(name); it != data.end()) tenjinData.*member = IsTrueText(it->second);
    }
}

void TenjinManager::OnPause(bool paused) {
    if (!paused) Init();
}

}  // namespace evo
