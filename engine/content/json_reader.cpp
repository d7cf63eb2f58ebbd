/*
 * Fills reflected fields from JSON, one request per field. Reflect calls a typed method, which
 * asks Take for the JSON value of that name, checks its kind and converts it; nullptr from Take
 * leaves the field as it was. Take also records the names it found in the innermost frame, and
 * EndObject refuses the keys left over. A list hands each element over through element_ under an
 * empty name, and a struct pushes a frame of its own. Both extend path_, from which Fail builds
 * the field path of the error.
 */
#include "engine/content/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace evo {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; false when the text is neither.
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and nine give four, so alpha stays 1 without its digits.
    // "#FF8000" gives 255, 128 and 0, that is 1, about 0.502 and 0. The result is assigned only
    // after every digit has passed.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

// The JSON object and the reserved names are referred to, not copied, so both must outlive the
// reader.
JsonReader::JsonReader(const Json& object, ContentPlace place, ReferenceResolver* resolver,
                       std::span<const std::string_view> reserved)
    : object_(object), place_(std::move(place)), resolver_(resolver), reserved_(reserved) {}

void JsonReader::BeginObject(const Json& object) { frames_.push_back({&object, {}}); }

// Runs after the fields were walked, since a key counts as known only once Take has recorded it.
// Struct passes no reserved names, so a nested object may hold nothing but fields.
void JsonReader::EndObject(std::span<const std::string_view> reserved) {
    const Frame& frame = frames_.back();
    for (const auto& item : frame.object->items()) {
        const std::string& key = item.key();
        const bool known = std::find(frame.taken.begin(), frame.taken.end(), key) != frame.taken.end() ||
                           std::find(reserved.begin(), reserved.end(), key) != reserved.end();
        if (!known) Fail(key, "unknown field");
    }
    frames_.pop_back();
}

const Json* JsonReader::Take(std::string_view name) {
    // An empty name means the current list element. Taking it clears element_, so it is handed out
    // once and a nested list can use the same slot for its own elements.
    if (name.empty()) return std::exchange(element_, nullptr);
    Frame& frame = frames_.back();
    // The entry's own keys ("type" of a component entry) are never fields, even
    // when a field has the same name (an Image's "type").
    if (frames_.size() == 1 && std::find(reserved_.begin(), reserved_.end(), name) != reserved_.end()) return nullptr;
    auto it = frame.object->find(name);
    if (it == frame.object->end()) return nullptr;
    frame.taken.push_back(name);
    return &*it;
}

// Joins the path with dots, except before an index: segments "waves" and "[2]" with name "count"
// give "waves[2].count". For a list element the name is empty and the path alone is the place.
// Callers go on to use the value unchecked, so this must never return.
void JsonReader::Fail(std::string_view name, std::string_view problem) const {
    ContentPlace place = place_;
    std::string field;
    for (const std::string& segment : path_) {
        // front() needs a segment with text in it; List and Struct push only names that are not
        // empty.
        if (!field.empty() && segment.front() != '[') field += '.';
        field += segment;
    }
    if (!name.empty()) field += (field.empty() ? "" : ".") + std::string(name);
    place.field = field;
    place.Fail(problem);
}

void JsonReader::Value(std::string_view name, bool& v) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    if (!j->is_boolean()) Fail(name, "expected true or false, got " + JsonKindName(*j));
    v = j->get<bool>();
}

void JsonReader::Value(std::string_view name, int& v) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    if (!j->is_number()) Fail(name, "expected an integer, got " + JsonKindName(*j));
    // Going through double accepts 3.0 and 3e2 but refuses 3.5. A double holds each int exactly,
    // so the limits compare exactly, and the range check must come before the cast, which is
    // undefined for values outside int.
    const double d = j->get<double>();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
        Fail(name, "expected an integer, got " + JsonExcerpt(*j));
    }
    v = j->is_number_float() ? static_cast<int>(d) : j->get<int>();
}

void JsonReader::Value(std::string_view name, float& v) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    if (!j->is_number()) Fail(name, "expected a number, got " + JsonKindName(*j));
    v = j->get<float>();
}

void JsonReader::Value(std::string_view name, std::string& v) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    if (!j->is_string()) Fail(name, "expected a string, got " + JsonKindName(*j));
    v = j->get<std::string>();
}

// Callers pass the address of a vector's first component, so its components must lie next to each
// other in memory. The size is checked before anything is written.
void JsonReader::Floats(std::string_view name, const Json& value, float* out, std::size_t count) {
    const std::string expected = "expected an array of " + std::to_string(count) + " numbers";
    if (!value.is_array() || value.size() != count) Fail(name, expected + ", got " + JsonExcerpt(value));
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) Fail(name, expected + ", got " + JsonExcerpt(value));
        out[i] = value[i].get<float>();
    }
}

void JsonReader::Value(std::string_view name, Vec2& v) {
    if (const Json* j = Take(name)) Floats(name, *j, &v.x, 2);
}

void JsonReader::Value(std::string_view name, Vec3& v) {
    if (const Json* j = Take(name)) Floats(name, *j, &v.x, 3);
}

void JsonReader::Value(std::string_view name, Vec4& v) {
    if (const Json* j = Take(name)) Floats(name, *j, &v.x, 4);
}

void JsonReader::Value(std::string_view name, Quat& v) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    float q[4];
    // The array length picks the form: three numbers are Euler angles, four are a quaternion.
    if (j->is_array() && j->size() == 3) {
        Floats(name, *j, q, 3);
        v = EulerToQuat({q[0], q[1], q[2]});
        return;
    }
    if (!j->is_array() || j->size() != 4) {
        Fail(name, "expected [x, y, z] Euler degrees or an [x, y, z, w] quaternion, got " + JsonExcerpt(*j));
    }
    Floats(name, *j, q, 4);
    // The constructor takes w first while the JSON has it last, so [0, 0, 0, 1] becomes w = 1, the
    // identity.
    const Quat raw(q[3], q[0], q[1], q[2]);
    // Other lengths are accepted and scaled to one: [0, 0, 0, 2] reads as the identity too.
    if (glm::length(raw) < 1e-6f) Fail(name, "a quaternion of length zero is no rotation");
    v = glm::normalize(raw);
}

void JsonReader::Value(std::string_view name, Color& v) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    if (j->is_string()) {
        if (!ParseHexColor(j->get<std::string>(), v)) Fail(name, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonExcerpt(*j));
        return;
    }
    if (!j->is_array() || (j->size() != 3 && j->size() != 4)) {
        Fail(name, "expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\", got " + JsonExcerpt(*j));
    }
    // Alpha stays 1 when only three numbers are given. Numbers are taken as they stand, without
    // the division by 255 that hex digits get.
    float c[4] = {1, 1, 1, 1};
    Floats(name, *j, c, j->size());
    v = {c[0], c[1], c[2], c[3]};
}

// Stores the position of the matching name, so the order of names must follow the enum's values.
// The match is exact, including case; a value that is not a string ends in the same error, which
// lists the choices.
void JsonReader::Enum(std::string_view name, int& v, std::span<const std::string_view> names) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    if (j->is_string()) {
        const std::string text = j->get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                v = static_cast<int>(i);
                return;
            }
        }
    }
    std::string choices;
    for (std::string_view n : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
    Fail(name, "expected one of " + choices + ", got " + JsonExcerpt(*j));
}

void JsonReader::Reference(std::string_view name, ObjectHandle& handle, const RefTarget& target) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    // An explicit null clears the handle, whereas a missing field keeps it. This comes before the
    // resolver check, so null can be read without a resolver.
    if (j->is_null()) {
        handle = {};
        return;
    }
    if (resolver_ == nullptr) Fail(name, "references cannot be read here");
    std::string problem;
    Object* object = resolver_->Resolve(*j, target, problem);
    if (object == nullptr) Fail(name, "reference " + JsonExcerpt(*j) + " to nothing: " + problem);
    handle = object->Handle();
}

void JsonReader::List(std::string_view name, ListAccess& list) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    if (!j->is_array()) Fail(name, "expected an array, got " + JsonKindName(*j));
    // The list takes the array's length first, so that each index passed to Element exists.
    list.Resize(j->size());
    // A list inside a list has no name; its place is the index already pushed by the outer one, as
    // in "grid[1][0]".
    if (!name.empty()) path_.emplace_back(name);
    for (std::size_t i = 0; i < j->size(); ++i) {
        path_.push_back("[" + std::to_string(i) + "]");
        element_ = &(*j)[i];
        list.Element(*this, i);
        // Clears an element that nothing took, so it cannot be mistaken for a later one.
        element_ = nullptr;
        path_.pop_back();
    }
    if (!name.empty()) path_.pop_back();
}

void JsonReader::Struct(std::string_view name, StructAccess& s) {
    const Json* j = Take(name);
    if (j == nullptr) return;
    if (!j->is_object()) Fail(name, "expected an object, got " + JsonKindName(*j));
    if (!name.empty()) path_.emplace_back(name);
    // While this frame is on top, Take searches the nested object, and reserved names no longer
    // apply because the stack is deeper than one.
    BeginObject(*j);
    s.Walk(*this);
    // Checked before the path is popped, so an unknown key is reported with the struct's full
    // path.
    EndObject({});
    if (!name.empty()) path_.pop_back();
}

}  // namespace evo
