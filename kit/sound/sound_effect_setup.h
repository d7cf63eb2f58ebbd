#pragma once
// SoundEffectSetup: how one effect is played. Unset members keep these defaults.

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace evo {

struct SoundEffectSetup {
    // Shortest time between two plays of the same key, game seconds.
    float delta = 0.03f;
    // Tells several players of one clip apart.
    std::string key;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // When set, the sound is positioned on this transform.
    Ref<Transform> spacialParent;
    float spacialMaxDistance = 10;
};

}  // namespace evo
