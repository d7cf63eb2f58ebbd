#pragma once
// Player: touch input and the gem wallet (still to come). It holds the runner
// that every other script reaches as PLAYER's character.

#include "core/qz_behaviour.h"

namespace evo {

class Character;

class Player : public QZBehaviour {
    EVO_TYPE(Player)

public:
    // The runner.
    Ref<Character> character;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Registers in PLAYER.
    void OnCreate() override;
};

}  // namespace evo
