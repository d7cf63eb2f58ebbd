#pragma once
// KitSettings: the build's settings of the services kit (keys, tokens, ad-unit
// ids, back-office addresses), as a name → text map.
//
// Layers, later ones winning:
//   1. every flat JSON object file under <content>/Settings/ (*.json, in file
//      name order; values are texts, numbers or booleans);
//   2. environment variables EVORUN_<NAME> (NAME upper-cased);
//   3. `--set NAME=VALUE` pairs from the command line.
// QZConfig fields are overridden by settings of the same name, so
// `--set InterstitialInterval=5` or `EVORUN_ANDROIDINTERSTITIAL=...` reach the
// configuration asset too.
//
// Values are secrets more often than not: nothing here logs a value, and errors
// name the setting only.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/environment.h"

namespace evo {

class KitSettings {
public:
    // The settings of the process.
    static KitSettings& Get();

    // Loads <contentDir>/Settings, reads the environment through `environment`
    // and applies `overrides`; remembers `contentDir` for QZConfig::Create.
    void Configure(const std::string& contentDir, Environment environment,
                   const std::vector<std::pair<std::string, std::string>>& overrides);
    // Adds every *.json file of `directory` (a missing directory adds nothing);
    // throws ContentError naming the file and field of a bad entry.
    void LoadDirectory(const std::string& directory);
    // Adds the flat JSON object of `path`.
    void LoadFile(const std::string& path);
    // Environment lookups from now on (nullptr: none).
    void SetEnvironment(Environment environment) { environment_ = std::move(environment); }
    // A command-line override.
    void Set(std::string name, std::string value);
    // Forgets every layer and the content root (tests).
    void Clear();

    // The value of `name`, empty when unset.
    std::string Get(std::string_view name) const;
    // Whether any layer sets `name`.
    bool Has(std::string_view name) const;
    // The whole number `name`, `defaultValue` when unset; throws ContentError when it is not one.
    int GetInt(std::string_view name, int defaultValue = 0) const;
    // true for 1/true/yes/on, false for 0/false/no/off (any case), `defaultValue` when unset;
    // throws ContentError otherwise.
    bool GetBool(std::string_view name, bool defaultValue = false) const;

    // The content root given to Configure ("content" until then).
    const std::string& ContentRoot() const { return contentRoot_; }

private:
    // Copies the value of `name` from the highest layer that sets it; false when none does.
    bool Lookup(std::string_view name, std::string& out) const;

    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, std::string, std::less<>> overrides_;
    Environment environment_;
    std::string contentRoot_ = "content";
};

}  // namespace evo
