#include "runner/runner_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/player.h"

namespace evo {

void RegisterRunnerTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<Character>(execution_order::kDefault);
    types.Register<Player>(execution_order::kDefault);
    types.Register<Cam>(execution_order::kDefault);
}

}  // namespace evo
