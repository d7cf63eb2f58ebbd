#pragma once
// The engine systems of a game scene, in frame order (the store's commit is
// added last by the caller, since tests use a memory store).

#include <string>

#include "engine/core/scene.h"
#include "engine/net/web_client.h"
#include "engine/services/service_set.h"

namespace evo {

// Adds platform, web, services, input, UI, content (rooted at `contentDir`),
// physics, animation, render and sound systems to `scene`.
void AddEngineSystems(Scene& scene, const std::string& contentDir, WebClient& web, const ServiceSet& services);

}  // namespace evo
