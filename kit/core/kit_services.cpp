/*
 * Looks up the scene's services system and adds one on first need, so callers get a reference
 * without a null check.
 */
#include "kit/core/kit_services.h"

#include "engine/core/scene.h"

namespace evo {

ServicesSystem& KitServices(Scene& scene) {
    if (ServicesSystem* services = scene.FindSystem<ServicesSystem>()) return *services;
    return scene.AddSystem<ServicesSystem>();
}

}  // namespace evo
