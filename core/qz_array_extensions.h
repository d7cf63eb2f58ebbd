#pragma once
// Array helpers: shuffles, removal by index, and filtering out disabled scripts.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/random.h"

namespace evo::QzArrayExtensions {

// Shuffles `a` in place (Fisher-Yates, from the last element down); returns `a`.
template <class T>
std::vector<T>& RandomSelf(std::vector<T>& a, ::evo::Random& random = GameRandom()) {
    for (std::size_t i = a.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i) + 1));
        std::swap(a[i], a[j]);
    }
    return a;
}

// A shuffled copy of `a`.
template <class T>
std::vector<T> Random(const std::vector<T>& a, ::evo::Random& random = GameRandom()) {
    std::vector<T> copy = a;
    RandomSelf(copy, random);
    return copy;
}

// A copy of `a` without element `index`.
template <class T>
std::vector<T> RemoveAt(const std::vector<T>& a, std::size_t index) {
    if (index >= a.size()) {
        throw IndexError("RemoveAt: index " + std::to_string(index) + " is outside an array of " +
                         std::to_string(a.size()));
    }
    std::vector<T> copy;
    copy.reserve(a.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i != index) copy.push_back(a[i]);
    }
    return copy;
}

// The scripts of `a` whose enabled flag is set, in order (pointers or Refs).
template <class P>
std::vector<P> RemoveDisable(const std::vector<P>& a) {
    std::vector<P> enabled;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i]) throw DeadReferenceError("RemoveDisable: element " + std::to_string(i) + " is missing");
        if (a[i]->Enabled()) enabled.push_back(a[i]);
    }
    return enabled;
}

}  // namespace evo::QzArrayExtensions
