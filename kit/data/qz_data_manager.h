#pragma once
// QZDataManager: the kit's local state in the preference store (settings
// toggles, consent answers, language, advertising id, ad and run counters),
// stored under each key name followed by "1". The counters send attribution
// events at their milestones, once per install since they only grow.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "progression/a_data_manager.h"

namespace evo {

class QZDataManager : public ADataManager {
    EVO_TYPE(QZDataManager)

public:
    // Key names (stored as name + "1").
    static constexpr std::string_view TIMESTAMP = "TIMESTAMP";
    static constexpr std::string_view VIBRATION = "VIBRATION";
    static constexpr std::string_view SOUNDEFFECT = "SOUNDEFFECT";
    static constexpr std::string_view SOUNDMUSIC = "SOUNDMUSIC";
    static constexpr std::string_view LANGUAGE = "LANGUAGE";
    static constexpr std::string_view GDPR_ADS = "GDPR_ADS";
    static constexpr std::string_view GDPR_ANALYTICS = "GDPR_ANALYTICS";
    static constexpr std::string_view INTERSTITIALS_NB = "INTERSTITIALS_NB";
    static constexpr std::string_view REWARDEDS_NB = "REWARDEDS_NB";
    static constexpr std::string_view LEVEL_PLAYED = "LEVEL_PLAYED";
    static constexpr std::string_view ADVERTISING_ID = "ADVERTISING_ID";

    static constexpr int DEFAULT_VIBRATION = 1;
    static constexpr int DEFAULT_SOUNDEFFECT = 1;
    static constexpr int DEFAULT_SOUNDMUSIC = 1;

    // Counter values that send an attribution event, and the events' suffixes.
    std::vector<int> interstitialsWatchedMilestones{10, 15, 20};
    std::vector<int> rewardedsWatchedMilestones{2, 5, 7};
    std::vector<int> levelPlayedMilestones{1, 5, 10, 20, 50};

    QZDataManager() : ADataManager("", 1) {}

    bool GetVibration() const;
    bool GetSoundEffect() const;
    bool GetSoundMusic() const;
    // Each stores the opposite of the current value (1 or 0).
    void ToggleVibration();
    void ToggleSoundEffect();
    void ToggleSoundMusic();

    // Consent to personalised ads and to analytics (on when never answered).
    bool GetGdprAds() const;
    bool GetGdprAnalytics() const;
    void SetGdprAds(bool value);
    void SetGdprAnalytics(bool value);

    // The chosen language code, "EN" when none.
    std::string GetLanguage() const;
    void SetLanguage(std::string_view value);
    // Whether a language was ever chosen.
    bool HasLanguage() const;

    // The device's advertising id as last received, empty when none.
    std::string GetAdvertisingId() const;
    void SetAdvertisingId(std::string_view value);

    int GetInterstitialsNb() const;
    int GetRewardedsNb() const;
    int GetLevelPlayed() const;
    // Counts one interstitial displayed.
    void IncrementInterstitialsNb();
    // Counts one rewarded ad displayed.
    void IncrementRewardedsNb();
    // Counts one finished run.
    void IncrementLevelPlayed();

    // The current time in whole Unix seconds (through the kit clock).
    static int GetTimestamp();
    // Sends `value` + `endString` when `value` is one of `milestones`.
    void CheckMmpEvent(int value, std::span<const int> milestones, std::string_view endString);

    // Stores the first-start time once.
    void OnCreate() override;

private:
    void Toggle(std::string_view key, int defaultValue);
    void Increment(std::string_view key, const std::vector<int>& milestones, std::string_view endString);

    // The milestone event's name, written into kept room ("100_interstitials_watched" fits).
    static constexpr std::size_t kMmpEventRoom = 48;
    std::string mmpEventName_;
};

}  // namespace evo
