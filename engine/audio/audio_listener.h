#pragma once
// AudioListener: the ears of the scene, usually on the camera. Positional sounds
// fade with their distance to the first live listener; without one they play flat.

#include "engine/core/component.h"

namespace evo {

class AudioListener : public Behaviour {
    EVO_TYPE(AudioListener)

public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace evo
