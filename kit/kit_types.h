#pragma once
// Registers the script types of kit/ with the type registry.

namespace evo {
void RegisterKitTypes();
}
