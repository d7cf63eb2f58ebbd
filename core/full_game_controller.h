#pragma once
// FullGameController: the level flow controller. The map choice, unlocks and
// the end-of-level transition are still to come; the state machine asks it for
// the coming level's map template.

#include "core/qz_behaviour.h"

namespace evo {

class Map;

class FullGameController : public QZBehaviour {
    EVO_TYPE(FullGameController)

public:
    // The map template for the coming level (none until the map choice exists).
    virtual Ref<Map> GetMap();
};

}  // namespace evo
