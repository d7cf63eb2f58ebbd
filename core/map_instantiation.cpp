/*
 * Keeps one replaceable copy function for the whole program. SetMapInstantiator must run before
 * the first InstantiateMap.
 */
#include "core/map_instantiation.h"

#include <stdexcept>

namespace evo {

namespace {
// A function-local static is built on first use, so the order of static initialisation across
// files does not matter.
MapInstantiator& Instantiator() {
    static MapInstantiator instantiator;
    return instantiator;
}
}  // namespace

void SetMapInstantiator(MapInstantiator instantiator) { Instantiator() = std::move(instantiator); }

SceneObject& InstantiateMap(SceneObject& mapTemplate, SceneObject& parent) {
    if (!Instantiator()) {
        throw std::logic_error("no map instantiator is set: cannot copy map template '" + mapTemplate.Name() + "'");
    }
    return Instantiator()(mapTemplate, parent);
}

}  // namespace evo
