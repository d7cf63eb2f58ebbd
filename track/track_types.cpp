/*
 * Registers eleven script types with the shared type registry, all with the same default execution
 * order. None of them gets precedence over another from that value, so code here should not count
 * on one updating before the next.
 */
#include "track/track_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "track/breakable_wall.h"
#include "track/collectable.h"
#include "track/floating_text.h"
#include "track/gem.h"
#include "track/magnet.h"
#include "track/portal.h"
#include "track/rotating.h"
#include "track/saw.h"
#include "track/sbillboard.h"
#include "track/vfx_manager.h"
#include "track/wall.h"

namespace evo {

void RegisterTrackTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<VfxManager>(execution_order::kDefault);
    types.Register<FloatingText>(execution_order::kDefault);
    types.Register<Portal>(execution_order::kDefault);
    types.Register<Wall>(execution_order::kDefault);
    types.Register<Saw>(execution_order::kDefault);
    types.Register<BreakableWall>(execution_order::kDefault);
    types.Register<Collectable>(execution_order::kDefault);
    types.Register<Gem>(execution_order::kDefault);
    types.Register<Magnet>(execution_order::kDefault);
    types.Register<Rotating>(execution_order::kDefault);
    // The billboard needs no later order to follow the camera's updates: its turning is done in
    // OnAfterFrame, not in a step placed late by this value.
    types.Register<Sbillboard>(execution_order::kDefault);
    // The arena pieces every map template carries; registering again later only updates their order.
}

}  // namespace evo
