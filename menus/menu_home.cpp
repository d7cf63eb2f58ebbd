/*
 * Connects the home screen's buttons to what they open and keeps the network check going. The
 * first frame closes the controls menu and attaches the handlers: play passes through an
 * interstitial into the Playing state, while the others show a panel. The handlers look up their
 * targets at the press, so a missing panel or kit only matters once its button is used.
 */
#include "menus/menu_home.h"

#include "core/required.h"
#include "engine/ui/button.h"
#include "kit/ads/ads_manager.h"
#include "kit/data/no_internet_manager.h"
#include "kit/data/setting_manager.h"
#include "kit/core/qz_manager.h"
#include "menus/bosses_menu.h"
#include "menus/heroes_menu.h"
#include "progression/bm_reward.h"

namespace evo {

void MenuHome::Reflect(Reflector& r) {
    AMenu::Reflect(r);
    r.Field("bPlay", bPlay);
    r.Field("bSetting", bSetting);
    r.Field("controlsMenu", controlsMenu);
    r.Field("bControls", bControls);
    r.Field("bossesMenu", bossesMenu);
    r.Field("bOpenBossesMenu", bOpenBossesMenu);
    r.Field("heroesMenu", heroesMenu);
    r.Field("bOpenHeroesMenu", bOpenHeroesMenu);
    r.Field("bonusMenu", bonusMenu);
}

void MenuHome::OnFirstFrame() {
    Required(controlsMenu, "controlsMenu").SetActive(false);
    OnClickInterstitialThen(bPlay, "bPlay", States::Playing);
    OnClick(bSetting, "bSetting", [] {
        Required(Required(QZMANAGER, "QZMANAGER").settingManager(), "QZMANAGER.settingManager").Show();
    });
    OnClick(bControls, "bControls", [this] { Required(controlsMenu, "controlsMenu").SetActive(true); });
    // The two collections are held as scripts, so their owning object is switched on; controlsMenu
    // is already the scene object.
    OnClick(bOpenBossesMenu, "bOpenBossesMenu",
            [this] { Required(bossesMenu, "bossesMenu").Owner().SetActive(true); });
    OnClick(bOpenHeroesMenu, "bOpenHeroesMenu",
            [this] { Required(heroesMenu, "heroesMenu").Owner().SetActive(true); });
}

void MenuHome::OnAfterFrame() {
    if (Ads().IsInterstitialOrRewardedVisible()) return;
    Required(Required(QZMANAGER, "QZMANAGER").noInternetManager(), "QZMANAGER.noInternetManager").CheckInternet();
}

}  // namespace evo
