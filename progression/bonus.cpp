/*
 * Holds what the boosters share: their authored fields and the switching of their icons in the
 * in-run menu.
 */
#include "progression/bonus.h"

#include <string>

#include "core/game.h"
#include "core/required.h"
#include "engine/ui/sprite.h"
#include "menus/menu_game.h"
#include "menus/side_menu.h"

namespace evo {

void Bonus::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("key", key);
    r.Field("sprite", sprite);
    r.Field("cost", cost);
}

SideMenu& Bonus::Icons() {
    return Required(Required(Required(GAME, "GAME").menuGame, "GAME.menuGame").sideMenu, "GAME.menuGame.sideMenu");
}

// The member pointer picks the icon and field only labels errors, so both must name the same
// member, as &SideMenu::evoBonusIcon and "evoBonusIcon" do.
void Bonus::ShowIcon(Ref<SceneObject> SideMenu::*icon, const char* field, bool shown) {
    Required(Icons().*icon, std::string("sideMenu.") + field).SetActive(shown);
}

}  // namespace evo
