#pragma once
// KitSounds / KitVibrations: the kit's sound and vibration managers as the
// game's scripts reach them. None when the kit is not in the scene (a script
// tested on its own): the game then plays on, silent and still.

namespace evo {

class SoundManager;
class VibrationManager;

SoundManager* KitSounds();
VibrationManager* KitVibrations();

}  // namespace evo
