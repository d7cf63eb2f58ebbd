#pragma once
// ToolkitScene: the scene harness with what the effects toolkit and the track
// pieces reach through GAME: a Game that never runs (its object stays
// inactive), its trash container, a map copy and the toolkit. Templates are
// built in code under an inactive "Templates" root.

#include <string>

#include "core/game.h"
#include "core/map.h"
#include "engine/render/particle_system.h"
#include "tests/support/scene_harness.h"
#include "track/vfx_manager.h"

namespace evo::test {

// The rotation that turns nothing, for effects played where they face.
inline const Quat kNoTurn(1, 0, 0, 0);

class ToolkitScene {
public:
    ToolkitScene() {
        Scene& scene = h.scene;
        SceneObject& gameObject = scene.CreateObject("Game");
        gameObject.SetActive(false);
        game = &gameObject.AddComponent<Game>();
        QZBehaviour::GAME = game;
        game->trash = &scene.CreateObject("Trash").GetTransform();
        SceneObject& mapObject = scene.CreateObject("MapCopy");
        mapObject.SetActive(false);
        game->map = &mapObject.AddComponent<Map>();
        vfx = &scene.CreateObject("Vfx").AddComponent<VfxManager>();
        game->vfxManager = vfx;
        templates = &scene.CreateObject("Templates");
        templates->SetActive(false);
    }

    // An empty template named `name`.
    SceneObject& Template(const std::string& name) { return h.scene.CreateObject(name, templates); }
    // A template whose one particle system starts in `start`.
    SceneObject& ParticleTemplate(const std::string& name, const Color& start) {
        SceneObject& t = Template(name);
        t.AddComponent<ParticleSystem>().Main().startColor = start;
        return t;
    }
    // The live children of the trash container.
    std::vector<SceneObject*> TrashChildren() const {
        std::vector<SceneObject*> live;
        for (SceneObject* child : game->trash->Owner().Children()) {
            if (!child->IsDestroyPending()) live.push_back(child);
        }
        return live;
    }

    SceneHarness h{EVO_SOURCE_DIR "/content"};
    Game* game = nullptr;
    VfxManager* vfx = nullptr;
    SceneObject* templates = nullptr;
};

}  // namespace evo::test
