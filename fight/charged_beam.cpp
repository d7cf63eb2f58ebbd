/*
 * Scales a charge ball during the fight and hands over to a Beam at the launch. PreWarm shows the
 * ball, the two charge calls step its scale, and LaunchPunch hides it and fires; Reset puts both
 * away. The steps come from the constructor, so the float passed to the charge calls is ignored.
 */
#include "fight/charged_beam.h"

#include "core/game.h"
#include "core/map.h"
#include "core/required.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "fight/beam.h"
#include "fight/enemy.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"

namespace evo {

void ChargedBeam::PreWarm() {
    Required(beamCharge, "beamCharge").SetActive(true);
    if (!firePose_) return;
    Hero& hero = Required(PlayerCharacter().currentHero, "PLAYER.character.currentHero");
    Required(hero.animator, "the current hero's animator").FireAnim();
}

void ChargedBeam::AddPunchCharge(float) { GrowScale(Required(beamCharge, "beamCharge").GetTransform(), growStep_); }

void ChargedBeam::DropPunchCharge(float) {
    ShrinkScale(Required(beamCharge, "beamCharge").GetTransform(), shrinkStep_, 0);
}

void ChargedBeam::LaunchPunch() {
    PunchBehaviour::LaunchPunch();
    HideBall();
    Enemy& boss = Required(Required(Required(GAME, "GAME").map, "GAME.map").enemy, "GAME.map.enemy");
    Renderer& body = Required(boss.mesh, "GAME.map.enemy.mesh");
    Beam& fired = Required(beam, "beam");
    // Both ends are stored before the beam's object is switched on, so its frame update does not
    // start with the ends of an earlier shot.
    fired.ActivateAndSetpBeam(startPoint, Ref<Transform>(&body.GetTransform()));
    fired.Owner().SetActive(true);
}

void ChargedBeam::HideBall() {
    SceneObject& ball = Required(beamCharge, "beamCharge");
    // Zeroing the scale makes the next charge grow from nothing instead of from the size the last
    // one reached.
    ball.GetTransform().SetLocalScale(Vec3(0));
    ball.SetActive(false);
}

void ChargedBeam::Reset() {
    HideBall();
    Required(beam, "beam").Owner().SetActive(false);
}

void ChargedBeam::OnEnable() {
    PunchBehaviour::OnEnable();
    Reset();
}

void ChargedBeam::Reflect(Reflector& r) {
    PunchBehaviour::Reflect(r);
    r.Field("beamCharge", beamCharge);
    r.Field("beam", beam);
    r.Field("startPoint", startPoint);
}

}  // namespace evo
