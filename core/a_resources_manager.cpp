/*
 * Logs resource loads through the kit's settings and carries out pending unload requests in the
 * frame step.
 */
#include "core/a_resources_manager.h"

#include "kit/core/qz_manager.h"

namespace evo {

void AResourcesManager::DebugLog(std::string_view message) {
    // The null test comes first because Config() is reached through the pointer.
    if (QZMANAGER == nullptr || QZMANAGER->Config().activeLogs != QZLogCategories::Resources) return;
    Log::Info("[Corelane - Ressource Loader] " + std::string(message));
}

void AResourcesManager::DebugCheckNbResources(std::string_view path, int nb) {
    (void)path;
    (void)nb;
}

void AResourcesManager::LogLoad(std::string_view path, std::size_t count, std::string_view typeName) {
    DebugLog("[" + std::string(path) + "] : " + std::to_string(count) + " " + std::string(typeName) + " load !");
}

void AResourcesManager::OnFrame() {
    if (!needUnload_) return;
    // Cleared before the call, so a request made during the unload stays pending for the next
    // frame.
    needUnload_ = false;
    Resources::Of(GetScene()).UnloadUnused();
}

}  // namespace evo
