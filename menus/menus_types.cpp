/*
 * Gives the type registry the menu scripts, from whole screens down to single slots and labels.
 * They share the default execution order, so code in one of them must not count on an order set
 * here relative to another.
 */
#include "menus/menus_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "menus/bosses_menu.h"
#include "menus/hero_slot.h"
#include "menus/heroes_menu.h"
#include "menus/level_badge_label.h"
#include "menus/level_complete_reveal.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "menus/menu_lose.h"
#include "menus/menu_win.h"
#include "menus/shortcut.h"
#include "menus/side_menu.h"
#include "menus/slot.h"

namespace evo {

void RegisterMenusTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<MenuHome>(execution_order::kDefault);
    types.Register<MenuGame>(execution_order::kDefault);
    types.Register<MenuLose>(execution_order::kDefault);
    types.Register<MenuWin>(execution_order::kDefault);
    types.Register<HeroesMenu>(execution_order::kDefault);
    types.Register<HeroSlot>(execution_order::kDefault);
    types.Register<BossesMenu>(execution_order::kDefault);
    types.Register<Slot>(execution_order::kDefault);
    types.Register<LevelBadgeLabel>(execution_order::kDefault);
    types.Register<LevelCompleteReveal>(execution_order::kDefault);
    types.Register<SideMenu>(execution_order::kDefault);
    // Shortcut does nothing itself, but it is registered like the rest because the authored scene
    // carries it as a marker.
    types.Register<Shortcut>(execution_order::kDefault);
}

}  // namespace evo
