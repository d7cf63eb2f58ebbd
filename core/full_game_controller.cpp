#include "core/full_game_controller.h"

#include "core/map.h"

namespace evo {

Ref<Map> FullGameController::GetMap() { return nullptr; }

}  // namespace evo
