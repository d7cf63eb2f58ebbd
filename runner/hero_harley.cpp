/*
 * Shows harleyProps once the base third step has run and hides them again after the base reset.
 */
#include "runner/hero_harley.h"

namespace evo {

void HeroHarley::Reflect(Reflector& r) {
    Hero::Reflect(r);
    r.Field("harleyProps", harleyProps);
}

void HeroHarley::ThirdEvolve() {
    Hero::ThirdEvolve();
    SetPropsActive(harleyProps, true);
}

void HeroHarley::Reset() {
    Hero::Reset();
    SetPropsActive(harleyProps, false);
}

}  // namespace evo
