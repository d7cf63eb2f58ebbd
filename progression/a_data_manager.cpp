#include "progression/a_data_manager.h"

#include "engine/prefs/preference_store.h"

namespace evo {

std::string ADataManager::GetKey(std::string_view key) const {
    return prefix_ + std::string(key) + std::to_string(version_);
}

bool ADataManager::HasKey(std::string_view key) const { return Preferences().HasKey(GetKey(key)); }

void ADataManager::DeleteKey(std::string_view key) { Preferences().DeleteKey(GetKey(key)); }

void ADataManager::DeleteAll(bool forceDeletion) {
    if (forceDeletion) Preferences().DeleteAll();
}

void ADataManager::ForceSave() { Preferences().Flush(); }

int ADataManager::GetInt(std::string_view key, int defaultValue) const {
    return Preferences().GetInt(GetKey(key), defaultValue);
}

void ADataManager::SetInt(std::string_view key, int value) { Preferences().SetInt(GetKey(key), value); }

bool ADataManager::GetBool(std::string_view key, bool defaultValue) const {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ADataManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

float ADataManager::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences().GetFloat(GetKey(key), defaultValue);
}

void ADataManager::SetFloat(std::string_view key, float value) { Preferences().SetFloat(GetKey(key), value); }

std::string ADataManager::GetString(std::string_view key, std::string_view value) const {
    return Preferences().GetString(GetKey(key), value);
}

void ADataManager::SetString(std::string_view key, std::string_view value) {
    Preferences().SetString(GetKey(key), value);
}

}  // namespace evo
