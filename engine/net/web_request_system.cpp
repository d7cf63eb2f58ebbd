/*
 * Polls the client once per input call and turns a callback's std::exception into a scene error.
 */
#include "engine/net/web_request_system.h"

#include <exception>

#include "engine/core/scene.h"

namespace evo {

void WebRequestSystem::OnInput(Scene& scene) {
    try {
        client_.Poll();
    } catch (const std::exception& e) {
        scene.ReportError(nullptr, "a web request callback", e.what());
    }
}

}  // namespace evo
