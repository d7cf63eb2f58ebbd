#pragma once
// NullAttributionService: attribution switched off.

#include "engine/services/attribution_service.h"

namespace evo {

class NullAttributionService final : public AttributionService {
public:
    void Start(const AttributionConfig&) override {}
};

}  // namespace evo
