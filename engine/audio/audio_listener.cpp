/*
 * Joins the scene's AudioSystem on enable and leaves it on disable, doing nothing when the scene
 * has none.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"

namespace evo {

void AudioListener::OnEnable() {
    if (auto* system = GetScene().FindSystem<AudioSystem>()) system->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (auto* system = GetScene().FindSystem<AudioSystem>()) system->RemoveListener(*this);
}

}  // namespace evo
