/*
 * Turns the power bar's calls into effects: the start of the fight stops the runner, each tap
 * plays a charge burst at the runner's anchor, and the launch plays the cleave.
 */
#include "fight/silver_finisher.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "runner/character.h"
#include "runner/hero.h"
#include "track/vfx_manager.h"

namespace evo {

void SilverFinisher::PreWarm() { PlayerCharacter().isMoving = false; }

void SilverFinisher::AddPunchCharge(float) {
    // The hero is looked up on this move's own object; without one, the Ice Girl effect plays at
    // its smaller 1.5 size argument.
    const Hero* hero = Owner().GetComponent<Hero>();
    const bool surfer = hero != nullptr && hero->heroType == HeroType::HeroSilverSurfer;
    Transform& anchor = Required(PlayerCharacter().evolveVfxPos, "PLAYER.character.evolveVfxPos");
    Required(Required(GAME, "GAME").vfxManager, "GAME.vfxManager")
        .GetNPlayVfx(surfer ? "SurferCharge" : "IceGirlCharge", anchor.Position(), EulerToQuat({-90, 0, 0}),
                     surfer ? 2.5f : 1.5f);
}

void SilverFinisher::LaunchPunch() {
    // The base call schedules the portal platform, which would otherwise not rise.
    PunchBehaviour::LaunchPunch();
    Required(fxCleave, "fxCleave").Play();
}

void SilverFinisher::Reflect(Reflector& r) {
    PunchBehaviour::Reflect(r);
    r.Field("fxCleave", fxCleave);
}

}  // namespace evo
