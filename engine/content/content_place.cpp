#include "engine/content/content_place.h"

#include "engine/core/errors.h"

namespace evo {

std::string ContentPlace::Describe() const {
    std::string text = file.empty() ? std::string("content") : file;
    if (line > 0) text += ":" + std::to_string(line);
    std::string where;
    const auto add = [&where](std::string part) {
        where += where.empty() ? " " : ", ";
        where += part;
    };
    if (!object.empty()) add("object '" + object + "'");
    // A component always sits on an object; a type without one is an asset's.
    if (!component.empty()) add((object.empty() ? "asset " : "component ") + component);
    if (!field.empty()) add("field '" + field + "'");
    if (!where.empty()) text += ":" + where;
    return text;
}

void ContentPlace::Fail(std::string_view problem) const {
    throw ContentError(Describe() + ": " + std::string(problem));
}

}  // namespace evo
