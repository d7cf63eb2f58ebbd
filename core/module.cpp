/*
 * Forwards each call straight to the shared preference store and keeps no values of its own. As
 * names go through unchanged, two scripts that use the same name read and write the same entry.
 */
#include "core/module.h"

#include "engine/prefs/preference_store.h"

namespace evo {

int Module::GetInt(std::string_view name, int def) const { return Preferences().GetInt(name, def); }

void Module::SetInt(std::string_view name, int value) { Preferences().SetInt(name, value); }

float Module::GetFloat(std::string_view name, float def) const { return Preferences().GetFloat(name, def); }

void Module::SetFloat(std::string_view name, float value) { Preferences().SetFloat(name, value); }

std::string Module::GetString(std::string_view name, std::string_view def) const {
    return Preferences().GetString(name, def);
}

void Module::SetString(std::string_view name, std::string_view value) { Preferences().SetString(name, value); }

}  // namespace evo
