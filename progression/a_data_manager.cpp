/*
 * Builds a stored key for each request and passes it to the shared preference store. Integers,
 * floats and strings go straight through, while booleans travel as integers.
 */
#include "progression/a_data_manager.h"

#include <charconv>
#include <iterator>

#include "engine/prefs/preference_store.h"

namespace evo {

std::string ADataManager::GetKey(std::string_view key) const { return std::string(StoredKey(key)); }

// With prefix "save_", key "level" and version 3 the result is "save_level3". The next call
// overwrites the returned view, so GetKey hands out a copy.
std::string_view ADataManager::StoredKey(std::string_view key) const {
    char version[16];
    // to_chars adds no terminator, so the digits are appended up to end; 16 characters hold any
    // 32-bit int, sign included.
    const auto end = std::to_chars(std::begin(version), std::end(version), version_).ptr;
    keyBuffer_.assign(prefix_).append(key).append(version, end);
    return keyBuffer_;
}

bool ADataManager::HasKey(std::string_view key) const { return Preferences().HasKey(StoredKey(key)); }

void ADataManager::DeleteKey(std::string_view key) { Preferences().DeleteKey(StoredKey(key)); }

void ADataManager::DeleteAll(bool forceDeletion) {
    if (forceDeletion) Preferences().DeleteAll();
}

void ADataManager::ForceSave() { Preferences().Flush(); }

int ADataManager::GetInt(std::string_view key, int defaultValue) const {
    return Preferences().GetInt(StoredKey(key), defaultValue);
}

void ADataManager::SetInt(std::string_view key, int value) { Preferences().SetInt(StoredKey(key), value); }

bool ADataManager::GetBool(std::string_view key, bool defaultValue) const {
    // An absent key yields the default as 1 or 0, which the comparison turns back; a stored 2
    // reads as false even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ADataManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

float ADataManager::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences().GetFloat(StoredKey(key), defaultValue);
}

void ADataManager::SetFloat(std::string_view key, float value) { Preferences().SetFloat(StoredKey(key), value); }

std::string ADataManager::GetString(std::string_view key, std::string_view value) const {
    return Preferences().GetString(StoredKey(key), value);
}

void ADataManager::SetString(std::string_view key, std::string_view value) {
    Preferences().SetString(StoredKey(key), value);
}

}  // namespace evo
