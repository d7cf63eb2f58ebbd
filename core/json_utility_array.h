#pragma once
// JsonUtilityArray: an array to and from bare JSON array text ("[1,2]").
// Elements convert through nlohmann::json (to_json / from_json).

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace evo::JsonUtilityArray {

// The bare JSON array text of `array`.
template <class T>
std::string ToJson(const std::vector<T>& array) {
    return nlohmann::json(array).dump();
}

// The elements of a bare JSON array text; throws ContentError on anything else.
template <class T>
std::vector<T> FromJson(std::string_view text) {
    // Parsed as it stands rather than pasted into a wrapper document, so the
    // text cannot close the wrapper early and smuggle in fields of its own.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        throw ContentError("JsonUtilityArray.FromJson: the text is not a JSON array: " +
                           std::string(text.substr(0, 80)));
    }
    try {
        return parsed.get<std::vector<T>>();
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(std::string("JsonUtilityArray.FromJson: an element has the wrong type: ") + e.what());
    }
}

}  // namespace evo::JsonUtilityArray
