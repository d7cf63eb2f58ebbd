#pragma once
// JsonReader: fills a component, asset or struct from a JSON object by walking
// its Reflect. A missing field keeps its value; an unknown field, a value of the
// wrong type or a reference to nothing throws ContentError naming the place.
//
// Values: bool, numbers (int fields take whole numbers), strings, vectors as
// arrays of 2/3/4 numbers, Quat as [x, y, z] Euler degrees or [x, y, z, w],
// Color as [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA", enums by name,
// lists as arrays, structs as objects, references as in reference_resolver.h.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_place.h"
#include "engine/content/json_text.h"
#include "engine/content/reference_resolver.h"
#include "engine/core/reflect.h"

namespace evo {

class JsonReader final : public Reflector {
public:
    // Reads fields from `object`; `reserved` keys are not fields (a component's
    // "type"). Without a resolver any reference but null is an error.
    JsonReader(const Json& object, ContentPlace place, ReferenceResolver* resolver,
               std::span<const std::string_view> reserved = {});

    // Walks `target.Reflect`, then refuses the keys no field took.
    template <class T>
    void Read(T& target) {
        BeginObject(object_);
        target.Reflect(*this);
        EndObject(reserved_);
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
    struct Frame {
        const Json* object;
        // Field names as Reflect passed them: literals, alive for the whole walk.
        std::vector<std::string_view> taken;
    };

    // The value of field `name` ("" is the list element being read), or nullptr.
    const Json* Take(std::string_view name);
    void BeginObject(const Json& object);
    void EndObject(std::span<const std::string_view> reserved);
    // Reads exactly `count` numbers of an array into `out`.
    void Floats(std::string_view name, const Json& value, float* out, std::size_t count);
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    const Json& object_;
    ContentPlace place_;
    ReferenceResolver* resolver_;
    std::span<const std::string_view> reserved_;
    std::vector<Frame> frames_;
    std::vector<std::string> path_;  // field path segments above the current one
    const Json* element_ = nullptr;
};

// Fills `target` (anything with a Reflect member) from `json`; errors name `file`.
template <class T>
void ReadJson(const Json& json, T& target, const std::string& file) {
    if (!json.is_object()) ContentPlace{file, 0, {}, {}, {}}.Fail("expected a JSON object, got " + JsonKindName(json));
    JsonReader reader(json, ContentPlace{file, 0, {}, {}, {}}, nullptr);
    reader.Read(target);
}

}  // namespace evo
