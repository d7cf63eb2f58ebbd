#pragma once
// Required(ref, "field"): the object an editor value or registry slot points at,
// or a ContentError naming the field. Missing content fails at the point of use;
// the scene reports the error with the script and object it came from.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace evo {

template <class T>
T& Required(const Ref<T>& ref, std::string_view field) {
    T* object = ref.Get();
    if (object == nullptr) {
        throw ContentError(std::string(field) + " holds no live " + std::string(T::kTypeName));
    }
    return *object;
}

// As above for the field `field` of the script `owner`, naming both:
// "object 'Game/Map0', Map field 'fightBox' holds no live FightBox".
template <class T>
T& Required(const Ref<T>& ref, const Component& owner, std::string_view field) {
    T* object = ref.Get();
    if (object == nullptr) {
        throw ContentError("object '" + owner.Owner().Path() + "', " + std::string(owner.TypeName()) + " field '" +
                           std::string(field) + "' holds no live " + std::string(T::kTypeName));
    }
    return *object;
}

}  // namespace evo
