#include "kit/kit_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "kit/qz_manager.h"

namespace evo {

void RegisterKitTypes() { TypeRegistry::Get().Register<QZManager>(execution_order::kKitCore); }

}  // namespace evo
