/*
 * Registers Animator, which has to happen before content naming it loads.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animator.h"
#include "engine/core/type_registry.h"

namespace evo {

void RegisterAnimTypes() { TypeRegistry::Get().Register<Animator>(); }

}  // namespace evo
