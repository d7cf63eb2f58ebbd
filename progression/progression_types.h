#pragma once
// Registers the script types of progression/ with the type registry.

namespace evo {
void RegisterProgressionTypes();
}
