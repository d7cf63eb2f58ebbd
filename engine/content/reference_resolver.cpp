/*
 * Narrows a scene object to what a reference field can hold: the object itself, or a component on
 * it that the field's type accepts.
 */
#include "engine/content/reference_resolver.h"

namespace evo {

Object* PickReferenceTarget(SceneObject& object, std::string_view component, const RefTarget& target,
                            std::string& problem) {
    if (component.empty() && target.accepts(&object)) return &object;
    for (const auto& c : object.Components()) {
        if (!component.empty() && c->TypeName() != component) continue;
        if (target.accepts(c.get())) return c.get();
        // The first component of the named type decides: if it does not fit, later ones are not
        // tried.
        if (!component.empty()) {
            problem = "component " + std::string(component) + " of '" + object.Name() + "' is not a " + target.typeName;
            return nullptr;
        }
    }
    problem = component.empty() ? "'" + object.Name() + "' is not a " + target.typeName + " and has none"
                                : "'" + object.Name() + "' has no component " + std::string(component);
    return nullptr;
}

}  // namespace evo
