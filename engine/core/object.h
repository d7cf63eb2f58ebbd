#pragma once
// Object: the base of everything a weak handle can point at (scene objects,
// components, assets). Each live object has a slot in the process-wide
// ObjectRegistry; a handle is that slot's index plus its generation, so a handle
// to a freed object resolves to nothing instead of dangling.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/type_id.h"

namespace evo {

// Index + generation of a registry slot. Generation 0 is "none".
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    // True when this handle was never set (not the same as "dead").
    bool IsNone() const { return generation == 0; }
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

class Object;

// Declares a type's name for reflection, references and logs, and its TypeId.
// Put it first in the class body of every Object subclass that content, a Ref<T>
// or a component lookup can name. `Class::kTypeId` is read before this class
// declares its own, so it names the base's id.
#define EVO_TYPE(Class)                                                              \
private:                                                                             \
    static constexpr const ::evo::TypeId* kBaseTypeId = &Class::kTypeId;             \
                                                                                     \
public:                                                                              \
    using TypeIdOwner = Class;                                                       \
    static constexpr std::string_view kTypeName = #Class;                            \
    static constexpr ::evo::TypeId kTypeId{kTypeName, kBaseTypeId, kBaseTypeId->depth + 1}; \
    std::string_view TypeName() const override { return kTypeName; }                 \
    const ::evo::TypeId& GetTypeId() const override { return kTypeId; }                   \
                                                                                     \
private:

// The table of live objects. Main thread only, like the rest of the engine.
class ObjectRegistry {
public:
    // The one registry of the process (constant-initialised, so usable from any static).
    static ObjectRegistry& Get() { return instance_; }

    // Gives `object` a slot and returns its handle.
    ObjectHandle Add(Object* object);
    // Frees the slot; every handle to it now resolves to nothing.
    void Remove(ObjectHandle handle);
    // The live object behind `handle`, or nullptr.
    Object* Resolve(ObjectHandle handle) const {
        if (handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    // Number of live objects (for tests and leak checks).
    std::size_t LiveCount() const { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    static ObjectRegistry instance_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // This object's handle, valid while it lives.
    ObjectHandle Handle() const { return handle_; }
    // Name of the most derived type ("SceneObject", "Character", ...).
    virtual std::string_view TypeName() const { return kTypeName; }
    static constexpr std::string_view kTypeName = "Object";
    // Id of the most derived type that declares one.
    virtual const TypeId& GetTypeId() const { return kTypeId; }
    static constexpr TypeId kTypeId{kTypeName};
    using TypeIdOwner = Object;

    // Name shown in logs and used by path lookups.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    ObjectHandle handle_;
    std::string name_;
};

// Whether `T` declares its own id with EVO_TYPE (else a lookup of T would match its base).
template <class T>
concept HasOwnTypeId = std::is_same_v<typename T::TypeIdOwner, std::remove_const_t<T>>;

// `object`, whose type is `type`, as a T (const when `object` is) if it is one, else nullptr.
template <class T, class O>
    requires HasOwnTypeId<T>
auto CastByTypeId(O* object, const TypeId& type) {
    using Result = std::conditional_t<std::is_const_v<O>, const T, T>;
    return type.IsA(T::kTypeId) ? static_cast<Result*>(object) : nullptr;
}

// `object` as a T when it is one, else nullptr: a dynamic_cast by TypeId.
template <class T, class O>
auto ObjectCast(O* object) {
    return object != nullptr ? CastByTypeId<T>(object, object->GetTypeId()) : nullptr;
}

}  // namespace evo
