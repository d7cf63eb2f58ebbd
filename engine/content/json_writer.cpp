/*
 * Writes reflected fields into whichever JSON container current_ points at. Write aims it at the
 * caller's object and runs Reflect, whose calls reach Put: a named value becomes a member, an
 * unnamed one is appended to the array of the list being written. List and Struct aim current_ at
 * a local container, walk their contents, then restore the outer one and put the result there.
 */
#include "engine/content/json_writer.h"

#include "engine/core/object.h"

namespace evo {

Json QuatToJson(const Quat& q) { return Json::array({q.x, q.y, q.z, q.w}); }

Json Vec3ToJson(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }

JsonWriter::JsonWriter(ReferenceWriter references) : references_(std::move(references)) {}

void JsonWriter::Put(std::string_view name, Json value) {
    if (name.empty()) {
        current_->push_back(std::move(value));
    } else {
        (*current_)[std::string(name)] = std::move(value);
    }
}

void JsonWriter::Value(std::string_view name, bool& v) { Put(name, v); }
void JsonWriter::Value(std::string_view name, int& v) { Put(name, v); }
void JsonWriter::Value(std::string_view name, float& v) { Put(name, v); }
void JsonWriter::Value(std::string_view name, std::string& v) { Put(name, v); }
void JsonWriter::Value(std::string_view name, Vec2& v) { Put(name, Json::array({v.x, v.y})); }
void JsonWriter::Value(std::string_view name, Vec3& v) { Put(name, Vec3ToJson(v)); }
void JsonWriter::Value(std::string_view name, Vec4& v) { Put(name, Json::array({v.x, v.y, v.z, v.w})); }
void JsonWriter::Value(std::string_view name, Quat& v) { Put(name, QuatToJson(v)); }
void JsonWriter::Value(std::string_view name, Color& v) { Put(name, Json::array({v.r, v.g, v.b, v.a})); }

void JsonWriter::Enum(std::string_view name, int& v, std::span<const std::string_view> names) {
    // A negative value turns into a huge index, so the one comparison below catches both ends: -1
    // is written as the number -1.
    const auto i = static_cast<std::size_t>(v);
    // An out-of-range value has no name; keep the number so the dump shows it.
    Put(name, i < names.size() ? Json(std::string(names[i])) : Json(v));
}

void JsonWriter::Reference(std::string_view name, ObjectHandle& handle, const RefTarget&) {
    // A handle whose target no longer exists resolves to nullptr and is written as null, just like
    // an empty one; the callback sees only live objects.
    const Object* target = ObjectRegistry::Get().Resolve(handle);
    Put(name, target ? references_(*target) : Json(nullptr));
}

void JsonWriter::List(std::string_view name, ListAccess& list) {
    Json* outer = current_;
    // Made an array up front, so an empty list is written as [] and not as null.
    Json items = Json::array();
    current_ = &items;
    for (std::size_t i = 0; i < list.Size(); ++i) list.Element(*this, i);
    // The outer container must be back before Put, or the array would be appended to itself. Each
    // level keeps its own outer pointer, so lists and structs can nest.
    current_ = outer;
    Put(name, std::move(items));
}

void JsonWriter::Struct(std::string_view name, StructAccess& s) {
    Json* outer = current_;
    // A struct without fields is written as {} for the same reason.
    Json fields = Json::object();
    current_ = &fields;
    s.Walk(*this);
    current_ = outer;
    Put(name, std::move(fields));
}

}  // namespace evo
