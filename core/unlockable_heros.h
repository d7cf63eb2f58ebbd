#pragma once
// UnlockableHeros: one entry of the unlock order: a hero kind, its icon and
// colour, and the progress each completed level adds while it is next.

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/core/color.h"

namespace evo {

class Sprite;

class UnlockableHeros : public QZBehaviour {
    EVO_TYPE(UnlockableHeros)

public:
    HeroType heroType = HeroType::HeroGhost;
    Ref<Sprite> icon;
    Color color = Color::White();
    // Unlock progress per completed level.
    float addAmount = 0.2f;

    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
