/*
 * Shows silverSurferProps after the base first step; the later steps leave them on, and Reset
 * hides them.
 */
#include "runner/hero_silver_surfer.h"

namespace evo {

void HeroSilverSurfer::Reflect(Reflector& r) {
    Hero::Reflect(r);
    r.Field("silverSurferProps", silverSurferProps);
}

void HeroSilverSurfer::FirstEvolve() {
    Hero::FirstEvolve();
    SetPropsActive(silverSurferProps, true);
}

void HeroSilverSurfer::Reset() {
    Hero::Reset();
    SetPropsActive(silverSurferProps, false);
}

}  // namespace evo
