#pragma once
// Map: the script on each map template. Its set-up (track, portals, boss) is
// still to come; the level rebuild only needs to find it on a copy.

#include "core/qz_behaviour.h"

namespace evo {

class Map : public QZBehaviour {
    EVO_TYPE(Map)
};

}  // namespace evo
