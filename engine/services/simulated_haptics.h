#pragma once
// SimulatedHaptics: records the presets played, for tests and the demo's trace.
// It keeps only the latest ones, so a long session's buzzes cost no memory.

#include <cstddef>
#include <vector>

#include "engine/services/haptics.h"

namespace evo {

class SimulatedHaptics final : public Haptics {
public:
    // How many of the latest presets are kept.
    static constexpr std::size_t kKept = 64;

    SimulatedHaptics() { played_.reserve(kKept); }
    void Play(HapticPreset preset) override {
        if (played_.size() == kKept) played_.erase(played_.begin());
        played_.push_back(preset);
        ++count_;
    }
    // The latest presets played (at most kKept), oldest first.
    const std::vector<HapticPreset>& Played() const { return played_; }
    // Every preset played since the start or the last clear.
    std::size_t PlayedCount() const { return count_; }
    void ClearPlayed() {
        played_.clear();
        count_ = 0;
    }

private:
    std::vector<HapticPreset> played_;
    std::size_t count_ = 0;
};

}  // namespace evo
