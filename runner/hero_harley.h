#pragma once
// HeroHarley: shows its props in the third form.

#include <vector>

#include "runner/hero.h"

namespace evo {

class HeroHarley : public Hero {
    EVO_TYPE(HeroHarley)

public:
    // Shown by the third form, hidden by the reset.
    std::vector<Ref<SceneObject>> harleyProps;

    // Base step, then the props shown.
    void ThirdEvolve() override;
    // Base reset, then the props hidden.
    void Reset() override;
    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
