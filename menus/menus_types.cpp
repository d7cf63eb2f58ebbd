#include "menus/menus_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "menus/menu_lose.h"
#include "menus/menu_win.h"

namespace evo {

void RegisterMenusTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<MenuHome>(execution_order::kDefault);
    types.Register<MenuGame>(execution_order::kDefault);
    types.Register<MenuLose>(execution_order::kDefault);
    types.Register<MenuWin>(execution_order::kDefault);
}

}  // namespace evo
