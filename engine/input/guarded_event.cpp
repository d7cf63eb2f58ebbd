/*
 * Passes listener errors to the scene on behalf of the GuardedEvent template.
 */
#include "engine/input/guarded_event.h"

#include "engine/core/scene.h"

namespace evo {

void ReportListenerError(Scene& scene, const Object* where, const char* hook, const char* what) {
    scene.ReportError(where, hook, what);
}

}  // namespace evo
