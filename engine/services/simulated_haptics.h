#pragma once
// SimulatedHaptics: records every preset played, for tests and the demo's trace.

#include <vector>

#include "engine/services/haptics.h"

namespace evo {

class SimulatedHaptics final : public Haptics {
public:
    void Play(HapticPreset preset) override { played_.push_back(preset); }
    // Every preset played, in order.
    const std::vector<HapticPreset>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<HapticPreset> played_;
};

}  // namespace evo
