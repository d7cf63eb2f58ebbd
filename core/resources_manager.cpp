#include "core/resources_manager.h"

#include "core/map.h"

namespace evo {

void ResourcesManager::OnCreate() {
    QZBehaviour::OnCreate();
    RESOURCESMANAGER = this;
}

}  // namespace evo
