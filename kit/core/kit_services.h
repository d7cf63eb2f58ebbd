#pragma once
// KitServices: the outside SDKs as the kit managers reach them, through the
// scene's ServicesSystem. A scene that has none gets one with null backends,
// so a kit without SDKs degrades to "nothing to show" instead of failing.

#include "engine/services/services_system.h"

namespace evo {

// The ServicesSystem of `scene`, added with null backends when missing.
ServicesSystem& KitServices(Scene& scene);

}  // namespace evo
