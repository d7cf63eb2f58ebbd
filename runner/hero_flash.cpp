/*
 * Adds flashProps to the third evolution step and hides them on reset, after the base version has
 * run.
 */
#include "runner/hero_flash.h"

namespace evo {

void HeroFlash::Reflect(Reflector& r) {
    Hero::Reflect(r);
    r.Field("flashProps", flashProps);
}

void HeroFlash::ThirdEvolve() {
    Hero::ThirdEvolve();
    SetPropsActive(flashProps, true);
}

void HeroFlash::Reset() {
    Hero::Reset();
    SetPropsActive(flashProps, false);
}

}  // namespace evo
