#pragma once
// Registers the script types of runner/ with the type registry.

namespace evo {
void RegisterRunnerTypes();
}
