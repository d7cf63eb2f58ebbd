/*
 * Adds both audio components to the shared TypeRegistry; call it before loading content that names
 * them.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"

namespace evo {

void RegisterAudioTypes() {
    TypeRegistry::Get().Register<AudioSource>();
    TypeRegistry::Get().Register<AudioListener>();
}

}  // namespace evo
