#pragma once
// ResourcesManager: loads every map template once at creation (Maps/Map0,
// Map1, ... up to the first gap) and holds the last-map reference that winning a
// level clears. A scene without a content library (a bare test scene) has no
// map templates.

#include <string_view>
#include <vector>

#include "core/a_resources_manager.h"

namespace evo {

class Enemy;
class Map;

class ResourcesManager : public AResourcesManager {
    EVO_TYPE(ResourcesManager)

public:
    // Resource folder of the map templates.
    static constexpr std::string_view PATH_MAP = "Maps/";

    // Editor references and values that nothing reads.
    Ref<Map> forceMap;
    int ignoreFirstMapRandom = 0;
    int numberMaps = 0;
    // Last-map reference; cleared when a level is won.
    Ref<Map> mapLast;

    // The loaded map templates, in index order.
    const std::vector<Ref<Map>>& maps() const { return maps_; }

    // Editor values.
    void Reflect(Reflector& r) override;
    // Loads the map templates, then registers in RESOURCESMANAGER.
    void OnCreate() override;

private:
    std::vector<Ref<Map>> maps_;
    std::vector<Ref<Enemy>> bosses_;
};

}  // namespace evo
