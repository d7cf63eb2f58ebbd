/*
 * Hands the core script types to the shared type registry, each with the execution order that
 * decides when it is created.
 */
#include "core/core_types.h"

#include "core/execution_order.h"
#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/game_sounds.h"
#include "core/map.h"
#include "core/map_setter.h"
#include "core/mini_prevision.h"
#include "core/resources_manager.h"
#include "core/unlockable_heros.h"
#include "engine/core/type_registry.h"

namespace evo {

void RegisterCoreTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    // kGame is -100 and kDefault is 0, so Game comes before the other seven types here, and before
    // a type at kBoosterStore, 100.
    types.Register<Game>(execution_order::kGame);
    types.Register<GameSounds>(execution_order::kDefault);
    types.Register<ResourcesManager>(execution_order::kDefault);
    types.Register<Map>(execution_order::kDefault);
    types.Register<FullGameController>(execution_order::kDefault);
    types.Register<MapSetter>(execution_order::kDefault);
    types.Register<UnlockableHeros>(execution_order::kDefault);
    types.Register<MiniPrevision>(execution_order::kDefault);
}

}  // namespace evo
