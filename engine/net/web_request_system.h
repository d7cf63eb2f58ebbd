#pragma once
// WebRequestSystem: polls the game's WebClient at the start of every frame
// (input phase), so a completion is seen by that frame's scripts. The client is
// not owned and must outlive the scene.

#include "engine/core/scene_system.h"
#include "engine/net/web_client.h"

namespace evo {

class WebRequestSystem final : public SceneSystem {
public:
    explicit WebRequestSystem(WebClient& client) : client_(client) {}

    // The client scripts send their requests through.
    WebClient& Client() { return client_; }
    // Delivers at most one completion; a callback that throws is reported, not propagated.
    void OnInput(Scene& scene) override;

private:
    WebClient& client_;
};

}  // namespace evo
