#pragma once
// JsonWriter: writes the reflected fields of a component, asset or struct into a
// JSON object, in the form JsonReader reads back (the debug dump).

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/json_text.h"
#include "engine/core/reflect.h"

namespace evo {

class JsonWriter final : public Reflector {
public:
    // Writes a live reference (null, a resource path or an {"object": ...}).
    using ReferenceWriter = std::function<Json(const Object& target)>;

    explicit JsonWriter(ReferenceWriter references);

    // Adds `source`'s fields to `out` (an object).
    template <class T>
    void Write(T& source, Json& out) {
        current_ = &out;
        source.Reflect(*this);
        current_ = nullptr;
    }

    void Value(std::string_view name, bool& v) override;
    void Value(std::string_view name, int& v) override;
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, std::string& v) override;
    void Value(std::string_view name, Vec2& v) override;
    void Value(std::string_view name, Vec3& v) override;
    void Value(std::string_view name, Vec4& v) override;
    void Value(std::string_view name, Quat& v) override;
    void Value(std::string_view name, Color& v) override;
    void Enum(std::string_view name, int& v, std::span<const std::string_view> names) override;
    void Reference(std::string_view name, ObjectHandle& handle, const RefTarget& target) override;
    void List(std::string_view name, ListAccess& list) override;
    void Struct(std::string_view name, StructAccess& s) override;

private:
    // Stores `value` as field `name`, or appends it inside a list ("" name).
    void Put(std::string_view name, Json value);

    ReferenceWriter references_;
    Json* current_ = nullptr;
};

// [x, y, z, w] of a rotation, the form JsonReader reads back exactly.
Json QuatToJson(const Quat& q);
// [x, y, z] of a vector.
Json Vec3ToJson(const Vec3& v);

}  // namespace evo
