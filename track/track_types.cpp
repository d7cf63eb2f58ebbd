#include "track/track_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "track/vfx_manager.h"

namespace evo {

void RegisterTrackTypes() { TypeRegistry::Get().Register<VfxManager>(execution_order::kDefault); }

}  // namespace evo
