#pragma once
// HeroIronMan: takes off in the second form (the runner goes kinematic and the
// body rises); the runner's Init lands it again for the next run.

#include <vector>

#include "runner/hero.h"

namespace evo {

class HeroIronMan : public Hero {
    EVO_TYPE(HeroIronMan)

public:
    // Local height the body rises to in flight.
    static constexpr float kFlightHeight = 1;

    // Shown by the second and third forms, hidden by the reset.
    std::vector<Ref<SceneObject>> ironManProps;

    // Base step, then flight: kinematic runner, "Fly", props, the body lifted.
    void SecondEvolve() override;
    // Base step, then the props shown.
    void ThirdEvolve() override;
    // Base reset, then the props hidden.
    void Reset() override;
    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
