/*
 * Enters the concrete render components in the shared TypeRegistry, which has to happen before
 * content naming one of them is loaded.
 */
#include "engine/render/render_types.h"

#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace evo {

// A new render component needs its header included above and a line here. The base class Renderer
// is not listed, only classes to be created by name.
void RegisterRenderTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<MeshRenderer>();
    types.Register<SkinnedMeshRenderer>();
    types.Register<SpriteRenderer>();
    types.Register<LineRenderer>();
    types.Register<ParticleSystem>();
    types.Register<ParticleSystemRenderer>();
    types.Register<Camera>();
    types.Register<Light>();
    types.Register<Environment>();
}

}  // namespace evo
