#pragma once
// TypeId: a type's place in the Object hierarchy, so that "is this a T?" is a
// short walk up a chain of constants instead of a dynamic_cast (which compares
// type names). EVO_TYPE gives every class that names itself one, linked to the
// id its base declared.

#include <cstdint>
#include <string_view>

namespace evo {

struct TypeId {
    std::string_view name;
    // The id of the nearest base that declares one (nullptr for Object).
    const TypeId* base = nullptr;
    // Steps from Object down to this type.
    std::uint32_t depth = 0;

    // Whether a type with this id is `other` or derives from it.
    bool IsA(const TypeId& other) const {
        const TypeId* t = this;
        while (t->depth > other.depth) t = t->base;
        return t == &other;
    }
};

}  // namespace evo
