#pragma once
// Required(ref, "field"): the object an editor value or registry slot points at,
// or a ContentError naming the field. Missing content fails at the point of use;
// the scene reports the error with the script and object it came from.

#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace evo {

template <class T>
T& Required(const Ref<T>& ref, std::string_view field) {
    T* object = ref.Get();
    if (object == nullptr) {
        throw ContentError(std::string(field) + " holds no live " + std::string(T::kTypeName));
    }
    return *object;
}

}  // namespace evo
