/*
 * Enters the fight's script classes into the type registry, all with the default execution order,
 * so nothing here asks for one of them to update before another.
 */
#include "fight/fight_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "fight/beam.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "fight/flash_tornado.h"
#include "fight/harley_hammer.h"
#include "fight/hulk_punch.h"
#include "fight/iron_man_beam.h"
#include "fight/power_bar.h"
#include "fight/punch_behaviour.h"
#include "fight/shark_beam.h"
#include "fight/silver_finisher.h"

namespace evo {

void RegisterFightTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<FightBox>(execution_order::kDefault);
    types.Register<PowerBar>(execution_order::kDefault);
    types.Register<Enemy>(execution_order::kDefault);
    types.Register<PunchBehaviour>(execution_order::kDefault);
    types.Register<HulkPunch>(execution_order::kDefault);
    // ChargedBeam has no entry of its own: its constructor is protected and needs step values, so
    // it serves as a base and cannot be created by name.
    types.Register<IronManBeam>(execution_order::kDefault);
    types.Register<SharkBeam>(execution_order::kDefault);
    types.Register<FlashTornado>(execution_order::kDefault);
    types.Register<HarleyHammer>(execution_order::kDefault);
    types.Register<SilverFinisher>(execution_order::kDefault);
    types.Register<Beam>(execution_order::kDefault);
}

}  // namespace evo
