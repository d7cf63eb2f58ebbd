#include "core/resources_manager.h"

#include <string>

#include "core/map.h"
#include "engine/core/scene.h"
#include "fight/enemy.h"

namespace evo {

void ResourcesManager::OnCreate() {
    AResourcesManager::OnCreate();
    // A scene without a content library (a bare test scene) has no map templates.
    if (GetScene().FindSystem<Resources>() != nullptr) maps_ = LoadIterator<Map>(std::string(PATH_MAP) + "Map", 0);
    RESOURCESMANAGER = this;
}

void ResourcesManager::Reflect(Reflector& r) {
    AResourcesManager::Reflect(r);
    r.Field("forceMap", forceMap);
    r.Field("ignoreFirstMapRandom", ignoreFirstMapRandom);
    r.Field("numberMaps", numberMaps);
    r.Field("bosses", bosses_);
}

}  // namespace evo
