#pragma once
// FieldsHolding: which editor values of a script held a handle, so that a use
// of a missing or destroyed reference is reported with the field it came from.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace evo {

class Component;

// The reference fields of `component` ("enemy", "bosses[2]", "spawn.target")
// that hold `handle` and refer to a `typeName`.
std::vector<std::string> FieldsHolding(Component& component, ObjectHandle handle, std::string_view typeName);

}  // namespace evo
