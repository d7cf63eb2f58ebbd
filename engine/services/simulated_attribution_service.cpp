#include "engine/services/simulated_attribution_service.h"

namespace evo {

void SimulatedAttributionService::Start(const AttributionConfig& config) {
    ++startCount_;
    if (config.appToken.empty() || started_) return;
    started_ = config;
    // Suppress takes effect only when the config allows it.
    if (!config.allowSuppressLogLevel && config.logLevel == AttributionLogLevel::Suppress) {
        started_->logLevel = AttributionLogLevel::Info;
    }
}

}  // namespace evo
