#include "fight/power_bar.h"

#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/map.h"
#include "core/required.h"
#include "core/sound_names.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "fight/enemy.h"
#include "fight/punch_behaviour.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"
#include "menus/menu_game.h"
#include "runner/character.h"
#include "runner/hero.h"
#include "runner/player.h"

namespace evo {

namespace {
Hero& CurrentHero() {
    Character& character = Required(Required(QZBehaviour::PLAYER, "PLAYER").character, "PLAYER.character");
    return Required(character.currentHero, "PLAYER.character.currentHero");
}
MenuGame& InRunMenu() { return Required(Required(QZBehaviour::GAME, "GAME").menuGame, "GAME.menuGame"); }
// A tap sounds higher the fuller the bar: from this pitch at empty, this much higher at full.
constexpr float kTapLowPitch = 0.8f;
constexpr float kTapPitchRise = 0.8f;
// Fast tapping buzzes at most this often.
constexpr float kTapBuzzDelta = 0.06f;
constexpr float kLaunchBuzzDelta = 0.5f;
}  // namespace

PunchBehaviour& PowerBar::HeroMove() {
    return Required(CurrentHero().punchBehaviour, "the current hero's punchBehaviour");
}

void PowerBar::Activate() {
    Owner().SetActive(true);
    Required(ifill, "ifill").SetFillAmount(0);
    canTap = true;
    InRunMenu().AnimateTapText();
}

void PowerBar::AddValue() {
    if (!canTap) return;
    canDrop = false;
    Image& fill = Required(ifill, "ifill");
    fill.SetFillAmount(fill.FillAmount() + valueStep);
    HeroMove().AddPunchCharge(valueStep);
    if (SoundManager* sounds = KitSounds()) {
        sounds->PlayEffect(sound_names::kTap, 1, kTapLowPitch + kTapPitchRise * fill.FillAmount(), "", 0.03f);
    }
    if (VibrationManager* vibrations = KitVibrations()) vibrations->LightImpact(kTapBuzzDelta, "");
}

void PowerBar::OnFrame() {
    // Both steps need a bar that takes taps; outside the fight nothing is read.
    if (!canTap) return;
    Image& fill = Required(ifill, "ifill");
    // The launch test comes first: a tap that filled the bar since the last
    // frame launches even when its finger lifted in the same poll.
    if (fill.FillAmount() == 1) {
        Launch();
        return;
    }
    if (canDrop && fill.FillAmount() != 0 && Owner().ActiveInHierarchy()) {
        // The move hears the whole drain even when the bar stops at 0.
        const float drained = GetScene().Clock().DeltaTime() * dropSpeed;
        fill.SetFillAmount(fill.FillAmount() - drained);
        HeroMove().DropPunchCharge(drained);
    }
}

void PowerBar::Launch() {
    canTap = false;
    HeroMove().LaunchPunch();
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kWhoosh);
    if (VibrationManager* vibrations = KitVibrations()) vibrations->MediumImpact(kLaunchBuzzDelta, "");
    if (CurrentHero().heroType == HeroType::HeroFlash) {
        ExecuteHeroAction();
    } else {
        InvokeCallback(kHeroActionDelay, [this] { ExecuteHeroAction(); });
    }
}

void PowerBar::ExecuteHeroAction() {
    Required(Required(Required(GAME, "GAME").map, "GAME.map").enemy, "GAME.map.enemy").Push();
    Required(InRunMenu().tapText, "GAME.menuGame.tapText").Owner().SetActive(false);
}

void PowerBar::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("valueStep", valueStep);
    r.Field("dropSpeed", dropSpeed);
    r.Field("canDrop", canDrop);
    r.Field("ifill", ifill);
    r.Field("canTap", canTap);
}

}  // namespace evo
