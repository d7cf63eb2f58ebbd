#pragma once
// Reflector: how a class declares its editor values, once. A component's
// Reflect(Reflector&) names each field; the content loader, instantiate (copy
// and remap) and the debug dump are all Reflectors walking the same function.
//
//   void Character::Reflect(Reflector& r) {
//       QZBehaviour::Reflect(r);
//       r.Field("characterSpeed", characterSpeed);
//       r.Field("bodies", bodies);          // std::vector<Ref<SceneObject>>
//   }
//
// Supported field types: bool, int, float, std::string, Vec2/3/4, Quat, Color,
// enums with EnumNames, Ref<T>, std::vector of any of these, and structs with a
// `void Reflect(Reflector&)` member.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace evo {

// Names of an enum's values, in value order from 0. Specialise with EVO_ENUM_NAMES.
template <class E>
struct EnumNames;

#define EVO_ENUM_NAMES(Enum, ...)                                                   \
    template <>                                                                    \
    struct evo::EnumNames<Enum> {                                                  \
        static constexpr std::array<std::string_view, std::size(std::initializer_list<std::string_view>{__VA_ARGS__})> \
            names{__VA_ARGS__};                                                    \
    }

// Name of the enumerator `value` of E ("" when out of range).
template <class E>
std::string_view EnumName(E value) {
    const auto& names = EnumNames<E>::names;
    const auto i = static_cast<std::size_t>(value);
    return i < names.size() ? names[i] : std::string_view{};
}

// What a reference field may point at: a readable name and a type test.
struct RefTarget {
    const char* typeName;
    bool (*accepts)(const Object*);
};

template <class T>
RefTarget RefTargetOf() {
    return {T::kTypeName.data(), [](const Object* o) { return ObjectCast<T>(o) != nullptr; }};
}

// Type-erased access to a std::vector field.
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    // Walks element `index` with `r` (the element has an empty field name).
    virtual void Element(class Reflector& r, std::size_t index) = 0;
};

// Type-erased access to a nested struct field.
class StructAccess {
public:
    virtual ~StructAccess() = default;
    virtual void Walk(class Reflector& r) = 0;
};

class Reflector {
public:
    virtual ~Reflector() = default;

    // The entry point every Reflect function calls.
    template <class T>
    void Field(std::string_view name, T& value);

    // The primitive visits each Reflector implements.
    virtual void Value(std::string_view name, bool& v) = 0;
    virtual void Value(std::string_view name, int& v) = 0;
    virtual void Value(std::string_view name, float& v) = 0;
    virtual void Value(std::string_view name, std::string& v) = 0;
    virtual void Value(std::string_view name, Vec2& v) = 0;
    virtual void Value(std::string_view name, Vec3& v) = 0;
    virtual void Value(std::string_view name, Vec4& v) = 0;
    virtual void Value(std::string_view name, Quat& v) = 0;
    virtual void Value(std::string_view name, Color& v) = 0;
    // An enum held as its integer value, named by `names`.
    virtual void Enum(std::string_view name, int& v, std::span<const std::string_view> names) = 0;
    // A weak reference to a scene object, component or asset.
    virtual void Reference(std::string_view name, ObjectHandle& handle, const RefTarget& target) = 0;
    virtual void List(std::string_view name, ListAccess& list) = 0;
    virtual void Struct(std::string_view name, StructAccess& s) = 0;
};

namespace reflect_detail {

template <class T>
concept HasReflect = requires(T& t, Reflector& r) { t.Reflect(r); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
class VectorAccess final : public ListAccess {
public:
    explicit VectorAccess(std::vector<T>& v) : v_(v) {}
    std::size_t Size() const override { return v_.size(); }
    void Resize(std::size_t size) override { v_.resize(size); }
    void Element(Reflector& r, std::size_t index) override {
        if constexpr (std::is_same_v<T, bool>) {
            // std::vector<bool> has no addressable elements.
            bool b = v_[index];
            r.Field("", b);
            v_[index] = b;
        } else {
            r.Field("", v_[index]);
        }
    }

private:
    std::vector<T>& v_;
};

template <class T>
class ObjectStructAccess final : public StructAccess {
public:
    explicit ObjectStructAccess(T& t) : t_(t) {}
    void Walk(Reflector& r) override { t_.Reflect(r); }

private:
    T& t_;
};

}  // namespace reflect_detail

template <class T>
void Reflector::Field(std::string_view name, T& value) {
    using namespace reflect_detail;
    if constexpr (std::is_enum_v<T>) {
        int v = static_cast<int>(value);
        Enum(name, v, EnumNames<T>::names);
        value = static_cast<T>(v);
    } else if constexpr (IsRef<T>::value) {
        Reference(name, value.MutableHandle(), RefTargetOf<typename IsRef<T>::Target>());
    } else if constexpr (IsVector<T>::value) {
        VectorAccess<typename T::value_type> access(value);
        List(name, access);
    } else if constexpr (HasReflect<T>) {
        ObjectStructAccess<T> access(value);
        Struct(name, access);
    } else {
        Value(name, value);
    }
}

}  // namespace evo
