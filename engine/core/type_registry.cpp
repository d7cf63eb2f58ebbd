/*
 * Keeps the process-wide table of component types by name, which SceneObject::Attach consults for
 * execution order.
 */
#include "engine/core/type_registry.h"

namespace evo {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

// Assignment replaces an existing entry, where insert would keep the old one.
void TypeRegistry::Add(const TypeInfo& info) { types_[info.name] = info; }

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

int TypeRegistry::ExecutionOrderOf(std::string_view name) const {
    const TypeInfo* info = Find(name);
    return info ? info->executionOrder : 0;
}

}  // namespace evo
