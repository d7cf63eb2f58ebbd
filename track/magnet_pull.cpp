#include "track/magnet_pull.h"

#include <glm/geometric.hpp>

#include "core/required.h"
#include "engine/core/transform.h"
#include "runner/character.h"
#include "runner/player.h"

namespace evo {

void PullTowardRunner(Transform& pickup, float deltaTime) {
    const Character& hero = Required(Required(QZBehaviour::PLAYER, "PLAYER").character, "PLAYER.character");
    const Vec3 toHero = hero.GetTransform().Position() - pickup.Position();
    // On the runner already: there is no direction left to home along.
    if (glm::dot(toHero, toHero) == 0) return;
    pickup.Translate(glm::normalize(toHero) * (kMagnetPullSpeed * deltaTime));
}

}  // namespace evo
