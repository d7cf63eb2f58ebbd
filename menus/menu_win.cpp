/*
 * Binds the victory screen's one button to an interstitial followed by the Home state.
 */
#include "menus/menu_win.h"

#include "engine/ui/button.h"

namespace evo {

void MenuWin::Reflect(Reflector& r) {
    AMenu::Reflect(r);
    r.Field("bNext", bNext);
}

void MenuWin::OnFirstFrame() { OnClickInterstitialThen(bNext, "bNext", States::Home); }

}  // namespace evo
