/*
 * Copies its settings into the scene's render system on enable; without such a system, nothing
 * happens.
 */
#include "engine/render/environment.h"

#include "engine/core/scene.h"
#include "engine/render/render_system.h"

namespace evo {

void Environment::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    settings.Reflect(r);
}

void Environment::OnEnable() {
    if (auto* render = GetScene().FindSystem<RenderSystem>()) render->Settings() = settings;
}

}  // namespace evo
