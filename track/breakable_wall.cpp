/*
 * Breaks an arena wall when a collider tagged Enemy enters its trigger. The wall's mesh
 * disappears, a sound plays, a floating text shows the gems, the player is paid and the debris
 * burst starts. A flag set on the first hit keeps later contacts from paying again.
 */
#include "track/breakable_wall.h"

#include <string>

#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/required.h"
#include "core/sound_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "kit/sound/sound_manager.h"
#include "runner/player.h"
#include "track/floating_text.h"
#include "track/vfx_manager.h"

namespace evo {

void BreakableWall::OnFirstFrame() {
    ParticleSystem& debris = Required(ps, "ps");
    auto* debrisRenderer = debris.Owner().GetComponent<ParticleSystemRenderer>();
    // The renderer is looked up on the particle system's own object, not on its children.
    Required(Ref<ParticleSystemRenderer>(debrisRenderer), "ps's renderer")
        .SetSharedMaterial(Required(mr, "mr").GetSharedMaterial());
}

void BreakableWall::OnTriggerEnter(Collider& other) {
    if (!other.Owner().CompareTag("Enemy") || isTriggred_) return;
    // Set before the wall explodes, so another Enemy collider entering later is turned away.
    // ExplodeWall has no such guard itself: calling it directly pays the gems again.
    isTriggred_ = true;
    ExplodeWall();
}

void BreakableWall::ExplodeWall() {
    Required(mr, "mr").SetEnabled(false);
    // Sound is optional: without a sound manager the wall still breaks and pays.
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kBreak);
    FloatDiamandText();
    Required(ps, "ps").Play();
}

void BreakableWall::FloatDiamandText() {
    Game& game = Required(GAME, "GAME");
    VfxManager& vfx = Required(game.vfxManager, "GAME.vfxManager");
    SceneObject& copy = vfx.PlayCopy(vfx.GetPrefab("FloatingDiamand"),
                                     Required(floatingTextpos, "floatingTextpos").Position(), Quat(1, 0, 0, 0),
                                     Required(game.trash, "GAME.trash"));
    FloatingText& text = Required(Ref<FloatingText>(copy.GetComponentInChildren<FloatingText>(true)),
                                  "the FloatingDiamand template's FloatingText");
    text.GetTransform().SetLocalScale(Vec3(kFloatingTextSize));
    // With gemsAmount at 25 the text reads +25, and the same 25 goes to the player.
    text.SetTextValue("+" + std::to_string(gemsAmount));
    Required(PLAYER, "PLAYER").AddGems(gemsAmount);
}

void BreakableWall::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("mr", mr);
    r.Field("ps", ps);
    r.Field("gemsAmount", gemsAmount);
    r.Field("floatingTextpos", floatingTextpos);
}

}  // namespace evo
