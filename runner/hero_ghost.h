#pragma once
// HeroGhost: the stage-0 body, worn in the colours of the hero kind to come.

#include "runner/hero.h"

namespace evo {

class HeroGhost : public Hero {
    EVO_TYPE(HeroGhost)
};

}  // namespace evo
