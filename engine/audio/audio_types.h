#pragma once
// Makes the audio components creatable by name from content.

namespace evo {

// Registers AudioSource and AudioListener.
void RegisterAudioTypes();

}  // namespace evo
