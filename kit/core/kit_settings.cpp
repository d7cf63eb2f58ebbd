/*
 * Holds settings as text in separate layers and resolves them at read time. Configure loads the
 * files, stores the environment reader and records overrides; Lookup then searches from the
 * strongest layer down and stops at the first hit. Get, Has, GetInt and GetBool all go through
 * Lookup, so they agree on which layer wins. Conversion happens only on reading, so a badly formed
 * number is reported when asked for, not when loaded.
 */
#include "kit/core/kit_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "engine/core/errors.h"
#include "kit/core/json_file.h"

namespace evo {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter keeps std::tolower defined for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string EnvironmentName(std::string_view name) {
    // For example, "InterstitialInterval" is looked up as EVORUN_INTERSTITIALINTERVAL.
    std::string out = "EVORUN_";
    for (unsigned char c : name) out += static_cast<char>(std::toupper(c));
    return out;
}

}  // namespace

KitSettings& KitSettings::Get() {
    static KitSettings settings;
    return settings;
}

void KitSettings::Configure(const std::string& contentDir, Environment environment,
                            const std::vector<std::pair<std::string, std::string>>& overrides) {
    // Nothing is cleared here: a second call adds to the files and overrides already held, so call
    // Clear first for a fresh start.
    contentRoot_ = contentDir;
    LoadDirectory((std::filesystem::path(contentDir) / "Settings").string());
    SetEnvironment(std::move(environment));
    for (const auto& [name, value] : overrides) Set(name, value);
}

void KitSettings::LoadDirectory(const std::string& directory) {
    // With an error_code, a failed directory check reports false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no defined order. Sorting makes the outcome repeatable: when a.json
    // and b.json set the same name, b.json is loaded later and wins.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) LoadFile(file.string());
}

void KitSettings::LoadFile(const std::string& path) {
    const nlohmann::json document = ReadJsonObjectFile(path, "setting names");
    for (const auto& [name, value] : document.items()) {
        if (value.is_string()) {
            files_[name] = value.get<std::string>();
        } else if (value.is_boolean()) {
            files_[name] = value.get<bool>() ? "true" : "false";
        } else if (value.is_number_integer() || value.is_number_float()) {
            // Numbers are kept as their JSON text, so 5 becomes "5" and GetInt can parse it back.
            files_[name] = value.dump();
        } else {
            // Null, arrays and nested objects are refused; entries read before the bad one stay in
            // files_.
            throw ContentError(path + ": setting \"" + name + "\" must be a text, a number or a boolean");
        }
    }
}

void KitSettings::Set(std::string name, std::string value) { overrides_[std::move(name)] = std::move(value); }

void KitSettings::Clear() {
    files_.clear();
    overrides_.clear();
    environment_ = nullptr;
    contentRoot_ = "content";
}

bool KitSettings::Lookup(std::string_view name, std::string& out) const {
    if (auto it = overrides_.find(name); it != overrides_.end()) {
        out = it->second;
        return true;
    }
    if (environment_) {
        // A variable that is set but empty still counts as a hit and hides the file value.
        if (const char* value = environment_(EnvironmentName(name).c_str())) {
            out = value;
            return true;
        }
    }
    if (auto it = files_.find(name); it != files_.end()) {
        out = it->second;
        return true;
    }
    return false;
}

std::string KitSettings::Get(std::string_view name) const {
    std::string value;
    // The result can be ignored because a miss leaves value empty; use Has to tell an empty
    // setting from an unset one.
    Lookup(name, value);
    return value;
}

bool KitSettings::Has(std::string_view name) const {
    std::string value;
    return Lookup(name, value);
}

int KitSettings::GetInt(std::string_view name, int defaultValue) const {
    std::string value;
    // An empty value counts as unset here, so an override with no text gives defaultValue and not
    // the file's number.
    if (!Lookup(name, value) || value.empty()) return defaultValue;
    int result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // Both checks are needed: the first catches "abc" and numbers too large for int, the second
    // catches "12x".
    if (error != std::errc() || end != value.data() + value.size()) {
        throw ContentError("setting " + std::string(name) + ": expected a whole number");
    }
    return result;
}

bool KitSettings::GetBool(std::string_view name, bool defaultValue) const {
    std::string value;
    if (!Lookup(name, value) || value.empty()) return defaultValue;
    // Lowering once lets the comparisons accept any case, such as "Yes" or "OFF".
    const std::string lower = Lower(value);
    if (lower == "1" || lower == "true" || lower == "yes" || lower == "on") return true;
    if (lower == "0" || lower == "false" || lower == "no" || lower == "off") return false;
    throw ContentError("setting " + std::string(name) + ": expected true or false");
}

}  // namespace evo
