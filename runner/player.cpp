#include "runner/player.h"

#include "runner/character.h"

namespace evo {

void Player::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("character", character);
}

void Player::OnCreate() {
    QZBehaviour::OnCreate();
    PLAYER = this;
}

}  // namespace evo
