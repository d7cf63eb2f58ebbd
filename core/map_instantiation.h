#pragma once
// InstantiateMap: the one seam through which Game copies a map template. The
// content library's instantiate is plugged in at start-up; tests plug in a
// fixture. Kept to this single call so the level rebuild needs nothing else
// from the content library.

#include <functional>

#include "engine/core/scene_object.h"

namespace evo {

// Copies `mapTemplate` (with its children) under `parent` and returns the copy.
using MapInstantiator = std::function<SceneObject&(SceneObject& mapTemplate, SceneObject& parent)>;

// Plugs in the copier; an empty function unplugs it.
void SetMapInstantiator(MapInstantiator instantiator);
// A copy of `mapTemplate` under `parent`; throws when no copier is plugged in.
SceneObject& InstantiateMap(SceneObject& mapTemplate, SceneObject& parent);

}  // namespace evo
