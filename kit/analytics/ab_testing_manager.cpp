/*
 * Draws one A/B sample per player with equal odds, keeps it in the preferences and answers
 * questions about it. GetPlayerSample is the way in: it draws when nothing is stored, reads the
 * text back and caches it in _sample, and IsPlayerSample caches its answers per name on top of
 * that. SetSample drops both caches, so a newly set sample counts from the next question on.
 */
#include "kit/analytics/ab_testing_manager.h"

#include "engine/platform/entropy_random.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"

namespace evo {

namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // A first non-space exists here, so find_last_not_of finds one too and the length is at least
    // 1.
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Uniform in [0, 1): the top 53 bits of a draw.
double UnitInterval(Random& random) { return static_cast<double>(random.NextU64() >> 11) * 0x1.0p-53; }

}  // namespace

std::string ABTestingManager::GetPlayerSample() {
    if (_sample) return *_sample;
    GenerateSample();
    std::string sample = GetSample();
    const QZConfig& config = Config();
    // A forced sample replaces only the cached and returned value. The preference keeps the drawn
    // one, so GetSample may differ from GetPlayerSample in a development build.
    if (Platform().app.developmentBuild && !config.ABForcedSample.empty()) {
        sample = ConvertSample(config.ABForcedSample);
    }
    _sample = sample;
    return sample;
}

bool ABTestingManager::IsPlayerSample(const std::string& name) {
    if (auto it = _results.find(name); it != _results.end()) return it->second;
    const bool result = GetPlayerSample() == ConvertSample(name);
    _results.emplace(name, result);
    return result;
}

bool ABTestingManager::IsPlayerSampleContaine(std::string_view part) {
    const std::string sample = GetPlayerSample();
    const std::string prefix = std::to_string(Config().ABVersion) + "-";
    // The dash is part of the test: with ABVersion 2, "2-control" passes while "1-control" and
    // "21-control" do not. The search for part covers the whole text, prefix included.
    return sample.starts_with(prefix) && sample.find(part) != std::string::npos;
}

std::vector<std::string> ABTestingManager::GetABSamples() const {
    const QZConfig& config = Config();
    std::vector<std::string> samples;
    // Without configured samples there is no control group either, which makes GetABPercent 0 and
    // GenerateSample store an empty text.
    if (config.ABSamples.empty()) return samples;
    samples.push_back(ConvertSample("control"));
    for (const std::string& s : config.ABSamples) samples.push_back(ConvertSample(s));
    return samples;
}

float ABTestingManager::GetABPercent() const {
    const auto count = GetABSamples().size();
    return count == 0 ? 0.f : 1.f / static_cast<float>(count);
}

std::string ABTestingManager::ConvertSample(std::string_view sample, bool allVersion) const {
    const std::string trimmed(Trim(sample));
    if (allVersion) return trimmed;
    return std::to_string(Config().ABVersion) + "-" + trimmed;
}

void ABTestingManager::GenerateSample() { GenerateSample(EntropyRandom()); }

void ABTestingManager::GenerateSample(Random& random) {
    // The key's presence decides, not its text or version, so a sample drawn under an earlier
    // ABVersion stays.
    if (IsSample()) return;
    const std::vector<std::string> samples = GetABSamples();
    std::string chosen;
    if (!samples.empty()) {
        const double r = UnitInterval(random);
        const double percent = 1.0 / static_cast<double>(samples.size());
        // The last sample also takes the rounding sliver just below 1.
        chosen = samples.back();
        // Walks equal slices of [0, 1). With control and two configured samples percent is 1/3, so
        // r = 0.5 fails 0.333, passes 0.667 and picks index 1, the first configured sample.
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (r < static_cast<double>(i + 1) * percent) {
                chosen = samples[i];
                break;
            }
        }
    }
    SetSample(chosen);
}

std::string ABTestingManager::GetSample() const { return Preferences().GetString(PLAYER_SAMPLE, ""); }

void ABTestingManager::SetSample(const std::optional<std::string>& sample) {
    _results.clear();
    _sample.reset();
    if (sample) {
        Preferences().SetString(PLAYER_SAMPLE, *sample);
    } else {
        Preferences().DeleteKey(PLAYER_SAMPLE);
    }
}

bool ABTestingManager::IsSample() const { return Preferences().HasKey(PLAYER_SAMPLE); }

void ABTestingManager::OnFirstFrame() {
    const std::string sample = GetPlayerSample();
    if (Config().ABDebugLog) Log::Info("[AB Testing] : " + sample);
}

QZConfig& ABTestingManager::Config() const { return QZMANAGER->Config(); }

}  // namespace evo
