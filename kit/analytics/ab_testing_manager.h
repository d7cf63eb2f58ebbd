#pragma once
// ABTestingManager: assigns the player, once and for good, to one A/B sample
// ("control" or a configured sample, prefixed with the test version), stored
// in the preference store.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/base_manager.h"

namespace evo {

class QZConfig;
class Random;

class ABTestingManager : public BaseManager {
    EVO_TYPE(ABTestingManager)

public:
    // Preference key of the stored sample (used as is).
    static constexpr std::string_view PLAYER_SAMPLE = "QZ_PLAYER_SAMPLE";

    // The player's sample, drawn on the first call of the install.
    std::string GetPlayerSample();
    // The player's sample is ConvertSample(name); cached per name.
    bool IsPlayerSample(const std::string& name);
    // The sample is of the current version and contains `part`.
    bool IsPlayerSampleContaine(std::string_view part);
    // ConvertSample of "control" then of each configured sample; empty when none is configured.
    std::vector<std::string> GetABSamples() const;
    // 1 / number of samples.
    float GetABPercent() const;
    // `sample` trimmed, prefixed with ABVersion + "-" unless `allVersion`.
    std::string ConvertSample(std::string_view sample, bool allVersion = false) const;
    // Draws and stores a sample when none is stored (from the install-unique EntropyRandom).
    void GenerateSample();
    // Draws and stores a sample with `random` when none is stored.
    void GenerateSample(Random& random);
    // The stored sample, empty when absent.
    std::string GetSample() const;
    // Stores `sample`, or deletes the key when there is none (and forgets the cached answers).
    void SetSample(const std::optional<std::string>& sample);
    // Whether a sample is stored.
    bool IsSample() const;

    // Logs the sample when the configuration's ABDebugLog is on.
    void OnFirstFrame() override;

private:
    QZConfig& Config() const;

    std::map<std::string, bool, std::less<>> _results;
    std::optional<std::string> _sample;
};

}  // namespace evo
