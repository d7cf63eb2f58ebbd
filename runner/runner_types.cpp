/*
 * Puts the classes of the runner part of the game, from the characters and heroes to the camera,
 * the level holder and the controls menu, into the type registry in a single call. They are all
 * registered with the same execution order, kDefault, so this list asks for no class to run ahead
 * of another. A class added to it needs its header here too, since Register takes the class itself
 * as its template argument.
 */
#include "runner/runner_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "runner/bubble_character.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/controls_menu.h"
#include "runner/hero_flash.h"
#include "runner/hero_ghost.h"
#include "runner/hero_harley.h"
#include "runner/hero_hulk.h"
#include "runner/hero_ice_queen.h"
#include "runner/hero_iron_man.h"
#include "runner/hero_silver_surfer.h"
#include "runner/level_holder.h"
#include "runner/player.h"

namespace evo {

void RegisterRunnerTypes() {
    // Bound by reference, so the calls below fill the registry that Get hands out and not a local
    // copy.
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<Character>(execution_order::kDefault);
    types.Register<Player>(execution_order::kDefault);
    types.Register<Cam>(execution_order::kDefault);
    types.Register<Hero>(execution_order::kDefault);
    types.Register<HeroGhost>(execution_order::kDefault);
    types.Register<HeroFlash>(execution_order::kDefault);
    types.Register<HeroHulk>(execution_order::kDefault);
    types.Register<HeroIronMan>(execution_order::kDefault);
    types.Register<HeroHarley>(execution_order::kDefault);
    types.Register<HeroIceQueen>(execution_order::kDefault);
    types.Register<HeroSilverSurfer>(execution_order::kDefault);
    types.Register<BubbleCharacter>(execution_order::kDefault);
    types.Register<CharacterAnimator>(execution_order::kDefault);
    types.Register<LevelHolder>(execution_order::kDefault);
    types.Register<ControlsMenu>(execution_order::kDefault);
}

}  // namespace evo
