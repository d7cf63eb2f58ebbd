#pragma once
// NewGuid: a random version-4 GUID in its 36-character hyphenated form
// ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex).

#include <string>

namespace evo {

class Random;

// A fresh GUID drawn from `random`.
std::string NewGuid(Random& random);

}  // namespace evo
