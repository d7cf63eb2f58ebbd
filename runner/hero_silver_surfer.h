#pragma once
// HeroSilverSurfer: shows its board and props from the first form on.

#include <vector>

#include "runner/hero.h"

namespace evo {

class HeroSilverSurfer : public Hero {
    EVO_TYPE(HeroSilverSurfer)

public:
    // Shown by the first form, hidden by the reset.
    std::vector<Ref<SceneObject>> silverSurferProps;

    // Base step, then the props shown.
    void FirstEvolve() override;
    // Base reset, then the props hidden.
    void Reset() override;
    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
