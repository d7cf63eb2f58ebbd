#include "progression/progression_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "progression/bm_reward.h"
#include "progression/data_manager.h"

namespace evo {

void RegisterProgressionTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<DataManager>(execution_order::kDataManager);
    types.Register<BonusMenu>(execution_order::kDefault);
    types.Register<BMReward>(execution_order::kDefault);
}

}  // namespace evo
