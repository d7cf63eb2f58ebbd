/*
 * Reads and writes the kit's local state through the key helpers of ADataManager. Toggles and
 * consent answers are stored as 1 or 0, and a missing key falls back to a default. The three
 * counters share one path: Increment stores the new value, then CheckMmpEvent compares it with
 * that counter's milestones and sends an event through the core's attribution hub on a match.
 */
#include "kit/data/qz_data_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/prefs/stored_range.h"
#include "kit/attribution/mmp_manager.h"
#include "kit/core/kit_clock.h"
#include "kit/core/qz_manager.h"

namespace evo {

namespace {

// A stored 1 is on; anything else reads as off.
constexpr int kOn = 1;

}  // namespace

void QZDataManager::OnCreate() {
    ADataManager::OnCreate();
    mmpEventName_.reserve(kMmpEventRoom);
    // The key test keeps the time of the first start; later launches find the key and leave it
    // alone.
    if (!HasKey(TIMESTAMP)) SetInt(TIMESTAMP, GetTimestamp());
}

bool QZDataManager::GetVibration() const { return GetInt(VIBRATION, DEFAULT_VIBRATION) == kOn; }
bool QZDataManager::GetSoundEffect() const { return GetInt(SOUNDEFFECT, DEFAULT_SOUNDEFFECT) == kOn; }
bool QZDataManager::GetSoundMusic() const { return GetInt(SOUNDMUSIC, DEFAULT_SOUNDMUSIC) == kOn; }

void QZDataManager::Toggle(std::string_view key, int defaultValue) {
    // The default matters on the first tap: with no stored value and a default of 1, the setting
    // counts as on and 0 is stored.
    SetInt(key, GetInt(key, defaultValue) == kOn ? 0 : kOn);
}

void QZDataManager::ToggleVibration() { Toggle(VIBRATION, DEFAULT_VIBRATION); }
void QZDataManager::ToggleSoundEffect() { Toggle(SOUNDEFFECT, DEFAULT_SOUNDEFFECT); }
void QZDataManager::ToggleSoundMusic() { Toggle(SOUNDMUSIC, DEFAULT_SOUNDMUSIC); }

bool QZDataManager::GetGdprAds() const { return GetInt(GDPR_ADS, kOn) == kOn; }
bool QZDataManager::GetGdprAnalytics() const { return GetInt(GDPR_ANALYTICS, kOn) == kOn; }
// A refusal is stored as 0 instead of removing the key, because a missing key reads as consent.
void QZDataManager::SetGdprAds(bool value) { SetInt(GDPR_ADS, value ? kOn : 0); }
void QZDataManager::SetGdprAnalytics(bool value) { SetInt(GDPR_ANALYTICS, value ? kOn : 0); }

std::string QZDataManager::GetLanguage() const { return GetString(LANGUAGE, "EN"); }
void QZDataManager::SetLanguage(std::string_view value) { SetString(LANGUAGE, value); }
// Tells a stored "EN" from no choice at all, which GetLanguage answers alike.
bool QZDataManager::HasLanguage() const { return HasKey(LANGUAGE); }

std::string QZDataManager::GetAdvertisingId() const { return GetString(ADVERTISING_ID, ""); }
void QZDataManager::SetAdvertisingId(std::string_view value) { SetString(ADVERTISING_ID, value); }

int QZDataManager::GetInterstitialsNb() const { return StoredCount(GetInt(INTERSTITIALS_NB, 0)); }
int QZDataManager::GetRewardedsNb() const { return StoredCount(GetInt(REWARDEDS_NB, 0)); }
int QZDataManager::GetLevelPlayed() const { return StoredCount(GetInt(LEVEL_PLAYED, 0)); }

void QZDataManager::IncrementInterstitialsNb() {
    Increment(INTERSTITIALS_NB, interstitialsWatchedMilestones, "_interstitials_watched");
}
void QZDataManager::IncrementRewardedsNb() {
    Increment(REWARDEDS_NB, rewardedsWatchedMilestones, "_rewardeds_watched");
}
void QZDataManager::IncrementLevelPlayed() { Increment(LEVEL_PLAYED, levelPlayedMilestones, "_level_played"); }

void QZDataManager::Increment(std::string_view key, const std::vector<int>& milestones, std::string_view endString) {
    const int value = StoredCount(GetInt(key, 0)) + 1;
    // Stored before the milestone check, so the counter already holds the new value when the event
    // is sent.
    SetInt(key, value);
    CheckMmpEvent(value, milestones, endString);
}

int QZDataManager::GetTimestamp() { return static_cast<int>(KitNow()); }

void QZDataManager::CheckMmpEvent(int value, std::span<const int> milestones, std::string_view endString) {
    // Only an exact match sends: with milestones 10, 15 and 20, a value of 10 gives
    // "10_interstitials_watched" and 11 gives nothing.
    if (std::find(milestones.begin(), milestones.end(), value) == milestones.end()) return;
    char digits[16];
    // An int needs at most 11 characters, so 16 are enough and the conversion cannot fail.
    // to_chars writes no terminator, hence the length taken from the end pointer.
    const char* digitsEnd = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Reuses the room reserved in OnCreate: 11 characters plus the 22 of "_interstitials_watched"
    // make 33, within the 48 kept.
    mmpEventName_.assign(digits, static_cast<std::size_t>(digitsEnd - digits)).append(endString);
    QZMANAGER->mmpManager()->SendEvent(mmpEventName_);
}

}  // namespace evo
