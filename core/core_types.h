#pragma once
// Registers the script types of core/ with the type registry.

namespace evo {
void RegisterCoreTypes();
}
