#pragma once
// SoundElement: the player of one effect key and when that key may play again.

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace evo {

struct SoundElement {
    // A sound player on its own child object of the sound manager.
    Ref<AudioSource> audioSource;
    // Game time before which this key may not play again.
    double time = 0;
};

}  // namespace evo
