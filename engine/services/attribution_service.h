#pragma once
// AttributionService: the install-attribution SDK. It is configured with the
// app's token, an environment and a log level, then started; the game sends it
// nothing else.

#include <string>

#include "engine/services/frame_service.h"

namespace evo {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Info, Suppress };

struct AttributionConfig {
    // The app's token at the attribution service (a setting of the build).
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    // Whether the Suppress log level may be chosen.
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
};

class AttributionService : public FrameService {
public:
    // Starts attribution with `config`; a config without a token is refused.
    virtual void Start(const AttributionConfig& config) = 0;
};

}  // namespace evo
