/*
 * Registers the progression scripts with the type registry, giving each an execution order. Two of
 * them get a slot of their own because creation steps depend on one another; the others share the
 * default.
 */
#include "progression/progression_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "progression/bm_reward.h"
#include "progression/bonus_button.h"
#include "progression/bonus_evo.h"
#include "progression/bonus_fast_tap.h"
#include "progression/bonus_get_double.h"
#include "progression/bonus_magnet.h"
#include "progression/bonus_module.h"
#include "progression/bonus_no_obstacles.h"
#include "progression/data_manager.h"
#include "progression/exclude_bonus.h"

namespace evo {

void RegisterProgressionTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    // Other scripts need DATAMANAGER while they are being created, as Cam::OnCreate does, so this
    // one has to come earlier.
    types.Register<DataManager>(execution_order::kDataManager);
    types.Register<BonusMenu>(execution_order::kDefault);
    types.Register<BMReward>(execution_order::kDefault);
    types.Register<BonusButton>(execution_order::kDefault);
    // The store's OnCreate requires GAME, both as parent of the copies and as source of state
    // changes.
    types.Register<BonusModule>(execution_order::kBoosterStore);
    types.Register<BonusEvo>(execution_order::kDefault);
    types.Register<BonusFastTap>(execution_order::kDefault);
    types.Register<BonusGetDouble>(execution_order::kDefault);
    types.Register<BonusMagnet>(execution_order::kDefault);
    types.Register<BonusNoObstacles>(execution_order::kDefault);
    types.Register<ExcludeBonus>(execution_order::kDefault);
}

}  // namespace evo
