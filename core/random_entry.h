#pragma once
// RandomIndex(list, "what"): a uniform draw over an editor list or a list of
// candidates. An empty list is a content fault: it fails here, naming what was
// being chosen, instead of reading outside the list.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/random.h"

namespace evo {

// A uniform index into `list`, drawn from the game's generator.
template <class T>
std::size_t RandomIndex(const std::vector<T>& list, std::string_view what) {
    if (list.empty()) throw ContentError("there is no " + std::string(what) + " to choose from");
    return static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(list.size())));
}

}  // namespace evo
