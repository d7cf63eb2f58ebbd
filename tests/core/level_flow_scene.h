#pragma once
// LevelFlowScene: the level flow controller on the scene harness, with the
// stored data, the map templates of the fixture folder (Maps/Map0 and Map1;
// Map3 lies beyond a gap), the transition bubble, the unlock panel with its
// mini previews, and a Game that never runs (its object stays inactive) so the
// controller can reach the toolkit and the game's lists through GAME.

#include <string>

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/map.h"
#include "core/mini_prevision.h"
#include "core/resources_manager.h"
#include "core/unlockable_heros.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/data_manager.h"
#include "tests/support/scene_harness.h"
#include "track/vfx_manager.h"

namespace evo::test {

class LevelFlowScene {
public:
    // The unlock order of the panel: IronMan, Harley, SharkMan.
    static constexpr HeroType kUnlockOrder[] = {HeroType::HeroIronMan, HeroType::HeroHarley, HeroType::HeroSharkMan};

    // `stored` seeds the store before anything is created.
    explicit LevelFlowScene(const std::function<void(DataManager&)>& stored = {}) {
        Scene& scene = h.scene;
        {
            Scene::BuildScope build(scene);
            data = &scene.CreateObject("Data").AddComponent<DataManager>();
        }
        if (stored) stored(*data);
        Scene::BuildScope build(scene);
        resources = &scene.CreateObject("Resources").AddComponent<ResourcesManager>();
        SceneObject& gameObject = scene.CreateObject("Game");
        gameObject.SetActive(false);
        game = &gameObject.AddComponent<Game>();
        QZBehaviour::GAME = game;
        game->vfxManager = &scene.CreateObject("Vfx").AddComponent<VfxManager>();

        SceneObject& flowObject = scene.CreateObject("Flow");
        flow = &flowObject.AddComponent<FullGameController>();
        game->fullGameController = flow;
        flow->iTransition = &Widget<Image>("Bubble", flowObject);
        flow->iLogo = &Widget<Image>("Logo", flowObject);
        flow->bGetNow = &Widget<Button>("GetNow", flowObject);
        flow->bNoThxx = &Widget<Button>("NoThanks", flowObject);
        SceneObject& panel = scene.CreateObject("Prevision", &flowObject);
        flow->previsionGm = &panel;
        flow->toFill = &Widget<Image>("Fill", panel);
        flow->pourcentage = &Widget<Text>("Percent", panel);
        flow->toColor = &Widget<Image>("Tint", panel);
        flow->logoHolder = &Widget<Image>("NextLogo", panel);
        for (std::size_t i = 0; i < std::size(kUnlockOrder); ++i) {
            auto& entry = scene.CreateObject("Unlock" + std::to_string(i), &flowObject).AddComponent<UnlockableHeros>();
            entry.heroType = kUnlockOrder[i];
            entry.color = {0.1f * static_cast<float>(i + 1), 0, 0, 1};
            flow->unlockableHeros.push_back(&entry);
            SceneObject& mini = scene.CreateObject("Mini" + std::to_string(i), &panel);
            auto& preview = mini.AddComponent<MiniPrevision>();
            preview.toColor = &Widget<Image>("Tint", mini);
            preview.icon = &Widget<Image>("Icon", mini);
            flow->miniPrevisions.push_back(&preview);
        }
    }

    // A widget of type T on a new child `name` of `parent`.
    template <class T>
    T& Widget(const std::string& name, SceneObject& parent) {
        return h.scene.CreateObject(name, &parent).AddComponent<T>();
    }
    Transform& Bubble() const { return flow->iTransition->GetTransform(); }
    // The loaded map template named `name`.
    Map& Template(const std::string& name) const {
        for (const Ref<Map>& map : resources->maps()) {
            if (map->Owner().Name() == name) return *map;
        }
        throw std::runtime_error("no loaded template " + name);
    }

    SceneHarness h{EVO_TEST_DIR "/fixtures"};
    DataManager* data = nullptr;
    ResourcesManager* resources = nullptr;
    Game* game = nullptr;
    FullGameController* flow = nullptr;
};

}  // namespace evo::test
