/*
 * Passes the frame's unscaled time to the network poll, then polls the advertising id, handing
 * problems with its answer to the scene.
 */
#include "engine/platform/platform_system.h"

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"

namespace evo {

void PlatformSystem::OnInput(Scene& scene) {
    const PlatformServices& platform = Platform();
    platform.network.Poll(scene.Clock().UnscaledDeltaTime());
    platform.advertisingId.Poll([&scene](std::string_view what) {
        scene.ReportError(nullptr, "the advertising id answer", what);
    });
}

}  // namespace evo
