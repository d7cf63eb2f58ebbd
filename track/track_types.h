#pragma once
// Registers the script types of track/ with the type registry.

namespace evo {
void RegisterTrackTypes();
}
