#pragma once
// The enums every part of the game shares. Content names their values through
// EVO_ENUM_NAMES, and several effect, sprite and key names are built from them,
// so the order and spelling of each enumerator are fixed.

#include "engine/core/reflect.h"

namespace evo {

// Top-level state of Game.
enum class States { None = 0, Home = 1, Playing = 2, Lose = 3, Win = 4 };

// Hero kinds; the value indexes the runner's bodies and forms stored keys ("H" + value).
enum class HeroType {
    HeroGhost = 0,
    HeroFlash = 1,
    HeroHulk = 2,
    HeroIronMan = 3,
    HeroHarley = 4,
    HeroIceGirl = 5,
    HeroSharkMan = 6,
    HeroSilverSurfer = 7,
};

// Environment look of the level (ground material, effect names).
enum class EnvMode { Dark = 0, Light = 1 };

// Water look of the level.
enum class WaterType { BlueWater = 0, Lava = 1 };

}  // namespace evo

EVO_ENUM_NAMES(evo::States, "None", "Home", "Playing", "Lose", "Win");
EVO_ENUM_NAMES(evo::HeroType, "HeroGhost", "HeroFlash", "HeroHulk", "HeroIronMan", "HeroHarley", "HeroIceGirl",
               "HeroSharkMan", "HeroSilverSurfer");
EVO_ENUM_NAMES(evo::EnvMode, "Dark", "Light");
EVO_ENUM_NAMES(evo::WaterType, "BlueWater", "Lava");
