/*
 * Adds flight to the second evolution step and shows ironManProps in the second and third. Reset
 * hides the props but does not itself undo the runner's SetRigidBody or the raised height.
 */
#include "runner/hero_iron_man.h"

#include "core/required.h"
#include "engine/tween/tween_engine.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/player.h"

namespace evo {

void HeroIronMan::Reflect(Reflector& r) {
    Hero::Reflect(r);
    r.Field("ironManProps", ironManProps);
}

void HeroIronMan::SecondEvolve() {
    Hero::SecondEvolve();
    Required(Required(PLAYER, "PLAYER").character, "PLAYER.character").SetRigidBody(true);
    // This follows the base step, which has already started the running animation through RunAnim.
    Required(animator, "animator").FlyAnim();
    SetPropsActive(ironManProps, true);
    Tweens(GetScene()).LocalMoveY(GetTransform(), kFlightHeight, 1).SetEase(Ease::Linear);
}

void HeroIronMan::ThirdEvolve() {
    Hero::ThirdEvolve();
    SetPropsActive(ironManProps, true);
}

void HeroIronMan::Reset() {
    Hero::Reset();
    SetPropsActive(ironManProps, false);
}

}  // namespace evo
