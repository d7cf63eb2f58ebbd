/*
 * Starts the attribution SDK from the configured token; without one, Init warns and leaves the SDK
 * unstarted.
 */
#include "kit/attribution/adjust_manager.h"

#include "engine/platform/log.h"
#include "kit/core/kit_services.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"

namespace evo {

void AdjustManager::Init() {
    const std::string& token = QZMANAGER->Config().MmpAdjustAppToken;
    if (token.empty()) {
        Log::Warning("[ADJUST] you active adjust but you forget the AppToken");
        return;
    }
    AttributionConfig config;
    config.appToken = token;
    // Set the same way for every build: nothing here selects another environment.
    config.environment = AttributionEnvironment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = AttributionLogLevel::Suppress;
    KitServices(GetScene()).Attribution().Start(config);
}

}  // namespace evo
