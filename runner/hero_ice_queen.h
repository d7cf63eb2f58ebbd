#pragma once
// HeroIceQueen: the HeroIceGirl body; the base steps serve it unchanged.

#include "runner/hero.h"

namespace evo {

class HeroIceQueen : public Hero {
    EVO_TYPE(HeroIceQueen)
};

}  // namespace evo
