#pragma once
// Module: a game script with raw accessors to the preference store. Keys are
// used exactly as given (no prefix, no version), unlike ADataManager's.

#include <string>
#include <string_view>

#include "core/qz_behaviour.h"

namespace evo {

class Module : public QZBehaviour {
    EVO_TYPE(Module)

public:
    // Stored integer under `name`, or `def` when absent.
    int GetInt(std::string_view name, int def) const;
    // Stores an integer under `name`.
    void SetInt(std::string_view name, int value);
    // Stored float under `name`, or `def` when absent.
    float GetFloat(std::string_view name, float def) const;
    // Stores a float under `name`.
    void SetFloat(std::string_view name, float value);
    // Stored string under `name`, or `def` when absent.
    std::string GetString(std::string_view name, std::string_view def) const;
    // Stores a string under `name`.
    void SetString(std::string_view name, std::string_view value);
};

}  // namespace evo
