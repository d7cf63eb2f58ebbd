#pragma once
// ListEntry(list, index, "field"): a checked read of an editor list. A short
// list is a content fault; it fails at the point of use with the field's name
// instead of reading outside the list.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"

namespace evo {

template <class T>
const T& ListEntry(const std::vector<T>& list, std::size_t index, std::string_view field) {
    if (index >= list.size()) {
        throw IndexError(std::string(field) + " has no entry " + std::to_string(index) + " (it holds " +
                         std::to_string(list.size()) + ")");
    }
    return list[index];
}

}  // namespace evo
