#include "progression/data_manager.h"

#include <algorithm>

#include "engine/prefs/stored_range.h"

namespace evo {

namespace {
constexpr std::string_view kBoss = "Boss";
constexpr std::string_view kHero = "H";
// Twice the tops of the controls menu's sliders. The panel brings a setting
// above its slider down when it opens; until then the stored one steers, and
// an edited file must not make it too fast to play.
constexpr float kMaxCamRot = 20;
constexpr float kMaxSensivity = 1;
// Any progress at or above 1 unlocks the hero; more only has to stay finite.
constexpr float kMaxCharacterUnlock = 2;

std::string Numbered(std::string_view key, int number) { return std::string(key) + std::to_string(number); }
}  // namespace

int DataManager::GetLevel() const { return StoredCount(GetInt(LEVEL, DEFAULT_LEVEL), DEFAULT_LEVEL); }

int DataManager::NextLevel() {
    const int level = GetLevel() + 1;
    SetInt(LEVEL, level);
    return level;
}

int DataManager::PrevLevel() {
    const int level = std::max(GetLevel() - 1, DEFAULT_LEVEL);
    SetInt(LEVEL, level);
    return level;
}

int DataManager::GetPlayerGems() const {
    // A price is not checked against the balance, so a debt is kept as stored.
    return StoredCount(GetInt(PLAYERGEMS, 0), -kMaxStoredCount);
}

void DataManager::SetPlayersGems(int gems) { SetInt(PLAYERGEMS, gems); }

float DataManager::GetCamRot() const { return StoredInRange(GetFloat(CAMROT, 0), 0, kMaxCamRot); }

void DataManager::SetCamRot(float newValue) { SetFloat(CAMROT, newValue); }

float DataManager::GetSensivity() const { return StoredInRange(GetFloat(SENSIVITY, 0), 0, kMaxSensivity); }

void DataManager::SetSensivity(float value) { SetFloat(SENSIVITY, value); }

int DataManager::GetHeroIndex() const { return StoredCount(GetInt(HEROINDEX, 0)); }

void DataManager::SetHeroIndex(int value) { SetInt(HEROINDEX, value); }

float DataManager::GetCharacterUnlock() const {
    return StoredInRange(GetFloat(CHARACTERUNLOCK, 0), 0, kMaxCharacterUnlock);
}

void DataManager::AddCharacterUnlock(float delta) { SetFloat(CHARACTERUNLOCK, GetCharacterUnlock() + delta); }

void DataManager::ResetCharacterUnlock() { SetFloat(CHARACTERUNLOCK, 0); }

bool DataManager::IsHeroAvailable(HeroType ht) const {
    return GetInt(Numbered(kHero, static_cast<int>(ht)), 0) == 1;
}

void DataManager::SetHeroAvailable(HeroType ht) { SetInt(Numbered(kHero, static_cast<int>(ht)), 1); }

int DataManager::GetBossesKilled() const { return StoredCount(GetInt(kBoss, 0)); }

void DataManager::AddBossKill() { SetInt(kBoss, GetBossesKilled() + 1); }

int DataManager::GetBossState(std::string_view nameIndex) const { return GetInt(nameIndex, 0); }

void DataManager::SetBossState(std::string_view nameIndex) { SetInt(nameIndex, 1); }

std::string DataManager::GetPseudo() const { return GetString(PSEUDO, "Player"); }

void DataManager::SetPseudo(std::string_view pseudo) { SetString(PSEUDO, pseudo); }

int DataManager::GetNumCharacter() const { return GetInt(NUMCHARACTER, -1); }

void DataManager::SetNumCharacter(int num) { SetInt(NUMCHARACTER, num); }

void DataManager::UnlockNumCharacter(int num) { SetInt(Numbered(NUMCHARACTER, num), 1); }

bool DataManager::IsUnlockNumCharacter(int num) {
    UnlockNumCharacter(0);
    return GetInt(Numbered(NUMCHARACTER, num), 0) == 1;
}

void DataManager::Save() { onSave.Invoke(); }

void DataManager::OnCreate() {
    ADataManager::OnCreate();
    DATAMANAGER = this;
}

void DataManager::OnPause(bool paused) {
    if (paused) Save();
}

void DataManager::OnQuit() {
    Save();
    ADataManager::OnQuit();
}

}  // namespace evo
