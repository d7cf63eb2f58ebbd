#pragma once
// FightBox: the arena's entry. The fight is decided the moment the runner comes
// in: a hero below the boss's level stands idle and is struck; any other (equal
// levels included) gets the power bar and prepares its finishing move.

#include "core/qz_behaviour.h"

namespace evo {

class FightBox : public QZBehaviour {
    EVO_TYPE(FightBox)

public:
    // Seconds from a lost decision to the boss's strike.
    static constexpr float kAttackDelay = 1;

    // Where the hero stands to fight (x and z only).
    Ref<Transform> playerFightPos;
    // Where Flash stands instead (x and z only).
    Ref<Transform> flashPos;

    // The runner has reached the arena; only the first contact of a run counts.
    virtual void SetUpFigthScene();
    // The fight decision.
    void SetPlayerFightPos();

    // Whether the arena has been entered in this run.
    bool isTriggered() const { return isTriggered_; }

    // Editor values.
    void Reflect(Reflector& r) override;

private:
    bool isTriggered_ = false;
};

}  // namespace evo
