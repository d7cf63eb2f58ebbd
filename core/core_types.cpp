#include "core/core_types.h"

namespace evo {
void RegisterCoreTypes() {}
}
