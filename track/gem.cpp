/*
 * Hides the gem's own mesh at first, homes in while the pull flag is set, and deactivates the gem
 * once collected.
 */
#include "track/gem.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/core/scene.h"
#include "track/magnet_pull.h"
#include "track/own_renderer.h"
#include "track/vfx_manager.h"

namespace evo {

void Gem::OnFirstFrame() { SwitchOffOwnRenderer(Owner()); }

void Gem::OnFrame() {
    // Scaling by frame time keeps the speed steady: a frame of 0.02 seconds moves the gem 0.5
    // units.
    if (pulledByMagnet) PullTowardRunner(GetTransform(), GetScene().Clock().DeltaTime());
}

void Gem::Collect() {
    Required(Required(GAME, "GAME").vfxManager, "GAME.vfxManager")
        .GetNPlayVfx("GemExplosion", GetTransform().Position(), Quat(1, 0, 0, 0), kCollectVfxSize);
    Owner().SetActive(false);
}

void Gem::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("pulledByMagnet", pulledByMagnet);
}

}  // namespace evo
