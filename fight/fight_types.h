#pragma once
// The fight's script types, creatable by name from content.

namespace evo {

// Registers the arena, the power bar, the boss, the finishing moves and the beam.
void RegisterFightTypes();

}  // namespace evo
