#pragma once
// The engine systems of a game scene, in frame order (the store's commit is
// added last by the caller, since tests use a memory store).

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/net/web_client.h"
#include "engine/services/service_set.h"

namespace evo {

class Scene;

// Adds platform, web, services, input, UI, the back key (it clicks the back
// button of the screen on top), content (rooted at `contentDir`),
// physics, tweens, animation, render and sound systems to `scene`; sound plays
// through `audio` (silent when none).
void AddEngineSystems(Scene& scene, const std::string& contentDir, WebClient& web, const ServiceSet& services,
                      std::unique_ptr<AudioBackend> audio = nullptr);

}  // namespace evo
