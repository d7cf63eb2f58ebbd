/*
 * Fills configuration fields from JSON found by name, converting text forms where needed. Each
 * Value overload asks Find for the JSON: nullptr leaves the field at its current value, a fitting
 * value is written, and anything else ends in Fail, which throws. List points element_ at one
 * entry at a time and lets the list call back into the same overloads, which fetch that entry
 * through an empty name.
 */
#include "kit/core/config_reader.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/errors.h"

namespace evo {

namespace {

bool ParseBool(const std::string& text, bool& out) {
    // Only these spellings count; a mix such as "tRUE" is refused.
    if (text == "1" || text == "true" || text == "True" || text == "TRUE") {
        out = true;
        return true;
    }
    if (text == "0" || text == "false" || text == "False" || text == "FALSE") {
        out = false;
        return true;
    }
    return false;
}

bool ParseInt(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so "12x" would pass as 12 without the
    // check on end.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof also stops early, so "1.5x" is refused because end falls short of the text's end.
    if (end != text.c_str() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace

const nlohmann::json* ConfigReader::Find(std::string_view name) const {
    // An empty name means the current list entry; outside a list element_ is null, which reads as
    // not set.
    if (name.empty()) return element_;
    return lookup_(name);
}

void ConfigReader::Fail(std::string_view name, std::string_view expected) const {
    // A list entry has no name of its own, so the error uses the name of its list.
    const std::string field = name.empty() ? listName_ + " entry" : std::string(name);
    throw ContentError(source_ + ": QZConfig field \"" + field + "\": expected " + std::string(expected));
}

void ConfigReader::Value(std::string_view name, bool& v) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return;
    if (value->is_boolean()) {
        v = value->get<bool>();
    } else if (value->is_number_integer() && (*value == 0 || *value == 1)) {
        v = *value == 1;
    } else if (!value->is_string() || !ParseBool(value->get<std::string>(), v)) {
        Fail(name, "true or false");
    }
}

void ConfigReader::Value(std::string_view name, int& v) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return;
    // 5.0 is a floating-point number in JSON, so it is refused here even though its value is
    // whole.
    if (value->is_number_integer()) {
        v = value->get<int>();
    } else if (!value->is_string() || !ParseInt(value->get<std::string>(), v)) {
        Fail(name, "a whole number");
    }
}

void ConfigReader::Value(std::string_view name, float& v) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return;
    // Accepts whole numbers too, so a float field can be written as 5.
    if (value->is_number()) {
        v = value->get<float>();
    } else if (!value->is_string() || !ParseFloat(value->get<std::string>(), v)) {
        Fail(name, "a number");
    }
}

void ConfigReader::Value(std::string_view name, std::string& v) {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return;
    // Numbers and booleans are not turned into text; Fail throws, so the next line sees only
    // strings.
    if (!value->is_string()) Fail(name, "a text");
    v = value->get<std::string>();
}

// These overloads fail without calling Find, so reflecting such a field throws even when the
// source does not set it.
void ConfigReader::Value(std::string_view name, Vec2&) { Fail(name, "a field type the configuration supports"); }
void ConfigReader::Value(std::string_view name, Vec3&) { Fail(name, "a field type the configuration supports"); }
void ConfigReader::Value(std::string_view name, Vec4&) { Fail(name, "a field type the configuration supports"); }
void ConfigReader::Value(std::string_view name, Quat&) { Fail(name, "a field type the configuration supports"); }
void ConfigReader::Value(std::string_view name, Color&) { Fail(name, "a field type the configuration supports"); }
void ConfigReader::Enum(std::string_view name, int&, std::span<const std::string_view>) {
    Fail(name, "a field type the configuration supports");
}
void ConfigReader::Reference(std::string_view name, ObjectHandle&, const RefTarget&) {
    Fail(name, "a field type the configuration supports");
}
void ConfigReader::Struct(std::string_view name, StructAccess&) {
    Fail(name, "a field type the configuration supports");
}

void ConfigReader::List(std::string_view name, ListAccess& list) {
    const nlohmann::json* value = Find(name);
    // An unset list keeps its current entries; only a present but empty one clears it.
    if (value == nullptr) return;
    nlohmann::json items = nlohmann::json::array();
    if (value->is_array()) {
        items = *value;
    } else if (value->is_string()) {
        // Text form: comma-separated entries, empty text for an empty list.
        const std::string text = value->get<std::string>();
        std::size_t start = 0;
        // Empty entries are kept: "a,,b" gives three, and "a," gives "a" and an empty text,
        // because start may equal the size for one last pass.
        while (!text.empty() && start <= text.size()) {
            // Without a further comma find returns npos, which min turns into the end of the text.
            const std::size_t comma = std::min(text.find(',', start), text.size());
            items.push_back(text.substr(start, comma - start));
            start = comma + 1;
        }
    } else {
        Fail(name, "a list");
    }
    listName_ = std::string(name);
    list.Resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The pointer stays valid because items is not changed during the loop.
        element_ = &items[i];
        list.Element(*this, i);
    }
    // Items dies with this call, so the pointer must not outlive it.
    element_ = nullptr;
}

}  // namespace evo
