/*
 * Asks the duplicate's own scene to destroy that one component.
 */
#include "core/i_singleton.h"

#include "engine/core/scene.h"

namespace evo {

void DestroyDuplicateSingleton(Component& duplicate) {
    duplicate.GetScene().Destroy(duplicate);
}

}  // namespace evo
