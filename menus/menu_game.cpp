/*
 * Runs the in-run screen: gem counter, tap prompt, power bar and boss notification. Display puts
 * the last three back to their starting look, while OnFrame keeps the counter in step with the
 * player. The notification is a chain in which each tween's completion starts the next: the banner
 * slides in, the background changes colour, the banner slides out.
 */
#include "menus/menu_game.h"

#include <string>

#include "core/game.h"
#include "core/map.h"
#include "core/required.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "fight/enemy.h"
#include "fight/power_bar.h"
#include "menus/side_menu.h"
#include "progression/data_manager.h"
#include "runner/player.h"

namespace evo {

namespace {

// How long the power bar takes to shrink away once the boss is knocked out.
constexpr float kPowerBarLeaves = 0.35f;

// The background's colour to `to` in `duration` seconds; killed with the image.
Tween TweenColor(TweenEngine& tweens, Image& image, const Color& to, float duration) {
    // The getter and setter hold a reference to the image, not a copy, so it must stay alive while
    // the tween runs.
    return tweens.To<Color>(image, [&image] { return image.GetColor(); },
                            [&image](const Color& c) { image.SetColor(c); }, to, duration);
}

}  // namespace

void MenuGame::Display() {
    // The base call frees the menu's one step, without which the back button would do nothing in
    // the next run.
    AMenu::Display();
    Required(tapText, "tapText").Owner().SetActive(false);
    Required(Required(powerBar, "powerBar").ifill, "powerBar.ifill").SetFillAmount(0);
    SceneObject& bar = Required(powerBarGm, "powerBarGm");
    bar.SetActive(false);
    // The bar shrinks away with the knocked-out boss; the next fight shows it whole.
    Tweens(GetScene()).Kill(bar.GetTransform());
    // Killing the tween leaves the bar at whatever size it had reached, so the full scale is set
    // by hand.
    bar.GetTransform().SetLocalScale(Vec3(1));
    ResetBossNotif();
}

void MenuGame::AnimateGemsDisplay() {
    Transform& icon = Required(iGems, "iGems");
    TweenEngine& tweens = Tweens(GetScene());
    // Ends the previous punch first, so quick pickups do not run two punches on one icon.
    tweens.Kill(icon, true);
    tweens.PunchScale(icon, Vec3(0.15f), 0.25f, 10, 1).SetEase(Ease::Linear);
}

void MenuGame::AnimateTapText() {
    Transform& prompt = Required(tapText, "tapText");
    prompt.Owner().SetActive(true);
    TweenEngine& tweens = Tweens(GetScene());
    // The pulse below loops without end, so an earlier one must go before the scale is reset, or
    // both would drive the prompt.
    tweens.Kill(prompt);
    prompt.SetLocalScale(Vec3(initTapTextScale));
    tweens.Scale(prompt, initTapTextMaxScale, initTapTextAnimDuration)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void MenuGame::ResetBossNotif() {
    Transform& banner = Required(bossKillNotification, "bossKillNotification");
    Image& background = Required(notifHolder, "notifHolder");
    TweenEngine& tweens = Tweens(GetScene());
    // Tweens of an earlier notification go first, or they could move the banner and recolour the
    // background after this reset.
    tweens.Kill(banner);
    tweens.Kill(background);
    banner.SetPosition(Required(offScreenPos, "offScreenPos").Position());
    background.SetColor(initColor);
}

void MenuGame::SetUpAndShowNotif() {
    Map& map = Required(Required(GAME, "GAME").map, "GAME.map");
    // The icon is read from the map's current enemy, so this must run while the map still refers
    // to the beaten boss.
    Required(notifIcon, "notifIcon").SetSprite(Required(map.enemy, "GAME.map.enemy").icon);
    // The bar's 0.35 s shrink and the banner's 1 s slide start together; only the end of the slide
    // leads on to ShowBossesLeft.
    Tweens(GetScene()).Scale(Required(powerBarGm, "powerBarGm").GetTransform(), 0, kPowerBarLeaves).SetEase(Ease::InBack);
    Tweens(GetScene())
        .Move(Required(bossKillNotification, "bossKillNotification"), Required(onScreenpos, "onScreenpos").Position(), 1)
        .SetEase(Ease::OutBack)
        .OnComplete([this] { ShowBossesLeft(); });
}

void MenuGame::ShowBossesLeft() {
    // Stored defeats, not distinct bosses: beating one boss twice counts twice.
    const int killed = Required(DATAMANAGER, "DATAMANAGER").GetBossesKilled();
    TextLabel& left = Required(tBossesLeft, "tBossesLeft");
    // If the goal were 20, 3 defeats would show 17. From the goal upwards the label is hidden, so
    // zero or a negative number is not shown.
    if (killed < kBossesGoal) {
        left.SetText(std::to_string(kBossesGoal - killed));
    } else {
        left.Owner().SetActive(false);
    }
    TweenEngine& tweens = Tweens(GetScene());
    // Counted from the banner's arrival, the colour change takes 0.5 s, the wait 1.75 s and the
    // exit 0.5 s, 2.75 s in all.
    TweenColor(tweens, Required(notifHolder, "notifHolder"), redColor, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this, &tweens] {
            tweens.Move(Required(bossKillNotification, "bossKillNotification"),
                        Required(offScreenPos, "offScreenPos").Position(), 0.5f)
                .SetEase(Ease::Linear)
                .SetDelay(1.75f);
        });
}

void MenuGame::Reflect(Reflector& r) {
    AMenu::Reflect(r);
    r.Field("bBack", bBack);
    r.Field("powerBar", powerBar);
    r.Field("powerBarGm", powerBarGm);
    r.Field("sideMenu", sideMenu);
    r.Field("tGemsCount", tGemsCount);
    r.Field("iGems", iGems);
    r.Field("tapText", tapText);
    r.Field("initTapTextScale", initTapTextScale);
    r.Field("initTapTextMaxScale", initTapTextMaxScale);
    r.Field("initTapTextAnimDuration", initTapTextAnimDuration);
    r.Field("bossKillNotification", bossKillNotification);
    r.Field("onScreenpos", onScreenpos);
    r.Field("offScreenPos", offScreenPos);
    r.Field("notifIcon", notifIcon);
    r.Field("notifHolder", notifHolder);
    r.Field("tBossesLeft", tBossesLeft);
    r.Field("initColor", initColor);
    r.Field("redColor", redColor);
}

// Subscribed once, because the listener lasts as long as the menu; doing this in Display would add
// another with each showing.
void MenuGame::OnFirstFrame() { OnClickInterstitialThen(bBack, "bBack", States::Home); }

void MenuGame::OnFrame() {
    const int gems = Required(PLAYER, "PLAYER").gems;
    // The label is rewritten only when the count changes, which spares building a string on every
    // frame.
    if (gems == shownGems_) return;
    Required(tGemsCount, "tGemsCount").SetText(std::to_string(gems));
    shownGems_ = gems;
}

}  // namespace evo
