/*
 * Wraps std::getenv in the shape Environment expects, null for unset names.
 */
#include "engine/platform/environment.h"

#include <cstdlib>

namespace evo {

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

}  // namespace evo
