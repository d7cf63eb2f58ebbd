#pragma once
// Environment: how platform code reads environment variables, so tests can pass their own.

#include <functional>

namespace evo {

// Value of a variable, or nullptr when it is not set.
using Environment = std::function<const char*(const char* name)>;

// The process's own environment.
const char* ProcessEnvironment(const char* name);

}  // namespace evo
