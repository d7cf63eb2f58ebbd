#pragma once
// ResourcesManager: loads the map templates (loading still to come) and holds
// the last-map reference that winning a level clears.

#include "core/qz_behaviour.h"

namespace evo {

class Map;

class ResourcesManager : public QZBehaviour {
    EVO_TYPE(ResourcesManager)

public:
    // Last-map reference; cleared when a level is won.
    Ref<Map> mapLast;

    // Registers in RESOURCESMANAGER.
    void OnCreate() override;
};

}  // namespace evo
