#pragma once
// TypeRegistry: component types by name, with their factory and execution order.
// Content names types ("Character"); creation steps of a loaded scene run in
// execution order (lower first), then document order. Each folder registers its
// own types from one function (RegisterCoreTypes, RegisterRunnerTypes, ...).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/script.h"

namespace evo {

struct TypeInfo {
    std::string_view name;
    int executionOrder = 0;
    std::unique_ptr<Component> (*create)() = nullptr;
};

class TypeRegistry {
public:
    // The one registry of the process.
    static TypeRegistry& Get();

    // Makes T creatable by name; registering a name again updates its order.
    template <class T>
    void Register(int executionOrder = 0) {
        Add({T::kTypeName, executionOrder, [] { return std::unique_ptr<Component>(MakeComponent<T>()); }});
    }
    // The type named `name`, or nullptr.
    const TypeInfo* Find(std::string_view name) const;
    // Execution order of the type named `name` (0 when unregistered).
    int ExecutionOrderOf(std::string_view name) const;

private:
    void Add(const TypeInfo& info);
    std::unordered_map<std::string_view, TypeInfo> types_;
};

}  // namespace evo
