#pragma once
// SimulatedAttributionService: records how attribution was started.

#include <optional>

#include "engine/services/attribution_service.h"

namespace evo {

class SimulatedAttributionService final : public AttributionService {
public:
    void Start(const AttributionConfig& config) override;
    // Started with a token.
    bool IsStarted() const { return started_.has_value(); }
    // The configuration it was started with, if any.
    const std::optional<AttributionConfig>& StartedWith() const { return started_; }
    // Start calls, refused ones included.
    int StartCount() const { return startCount_; }

private:
    std::optional<AttributionConfig> started_;
    int startCount_ = 0;
};

}  // namespace evo
