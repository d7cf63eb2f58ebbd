/*
 * Moves the game between its states and rebuilds the level on the way. SetState is the single
 * place where the state changes; Win and Lose only ask for a change when the current state allows
 * it. Each entry action hides the four menus before it displays its own, and the one for Home ends
 * in Reset, which drops the old map copy and gets the next template from the level flow
 * controller. That template depends on the stored level, which EnterWin advances, so a won run has
 * to pass through Win before Home.
 */
#include "core/game.h"

#include "core/full_game_controller.h"
#include "core/map.h"
#include "core/map_instantiation.h"
#include "core/qz_scene_object_extensions.h"
#include "core/required.h"
#include "core/resources_manager.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "kit/core/qz_manager.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "menus/menu_lose.h"
#include "menus/menu_win.h"
#include "progression/bm_reward.h"
#include "progression/data_manager.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/player.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {
Character& PlayerCharacter() {
    return Required(Required(QZBehaviour::PLAYER, "PLAYER").character, "PLAYER.character");
}
}  // namespace

void Game::SetState(States value) {
    if (value == state_) return;
    // Stored before the event, so a listener that calls state() already sees the new value, and
    // one that sets the same state again changes nothing.
    state_ = value;
    onStateChanged.Invoke(value);
    switch (value) {
        case States::Home: EnterHome(); break;
        case States::Playing: EnterPlaying(); break;
        case States::Lose: EnterLose(); break;
        case States::Win: EnterWin(); break;
        case States::None: break;
    }
}

void Game::EnterHome() {
    HideAllMenus();
    MenuHome& home = Required(menuHome, "menuHome");
    home.Display();
    Required(home.bonusMenu, "menuHome.bonusMenu").Display();
    Reset();
}

void Game::EnterPlaying() {
    Required(QZMANAGER, "QZMANAGER").OnGameStarted(Required(DATAMANAGER, "DATAMANAGER").GetLevel());
    HideAllMenus();
    Required(menuGame, "menuGame").Display();
}

void Game::EnterLose() {
    Required(QZMANAGER, "QZMANAGER").OnGameFinished(false, 0);
    HideAllMenus();
    Required(menuLose, "menuLose").Display();
}

void Game::EnterWin() {
    Required(RESOURCESMANAGER, "RESOURCESMANAGER").mapLast = nullptr;
    // Reported before NextLevel, while the stored level is still the one just played.
    Required(QZMANAGER, "QZMANAGER").OnGameFinished(true, 0);
    // GetMap, GetEnemy and SetDifficulty read the stored level, so it has to move on before Home
    // rebuilds the map.
    Required(DATAMANAGER, "DATAMANAGER").NextLevel();
    HideAllMenus();
    Required(menuWin, "menuWin").Display();
}

void Game::Win() {
    Game& registered = Required(GAME, "GAME");
    // A lost run can still become a win. A second call in Win does nothing, so the level advances
    // once per run.
    if (registered.state() == States::Playing || registered.state() == States::Lose) registered.SetState(States::Win);
}

void Game::Lose() {
    Game& registered = Required(GAME, "GAME");
    // Accepted only from Playing, so a run that is already won cannot turn into a loss.
    if (registered.state() == States::Playing) registered.SetState(States::Lose);
}

void Game::Reset() {
    ClearTrash();
    FullGameController& controller = Required(Required(GAME, "GAME").fullGameController, "fullGameController");
    Map& mapTemplate = Required(controller.GetMap(), "the map template from FullGameController.GetMap");
    // The level plays on a copy placed under this object, and the template stays as it is for
    // later draws.
    SceneObject& copy = InstantiateMap(mapTemplate.Owner(), Owner());
    map = copy.GetComponent<Map>();
    if (map == nullptr) {
        throw ContentError("the copy of map template '" + mapTemplate.Owner().Path() + "' carries no Map script");
    }
    Required(CAM, "CAM").ResetCam();
    PlayerCharacter().ResetCharacter();
    ParticleSystem::ReadyPools(copy);
    ParticleSystem::ReadyPools(PlayerCharacter().Owner());
    if (VfxManager* vfx = vfxManager.Get()) vfx->ReadyCopies();
}

void Game::ClearTrash() {
    // Both the container and the map are still null at the first Home entry, hence the two tests.
    if (trash != nullptr) GetScene().Destroy(trash->Owner());
    // The new container is created at once, so trash is set again when this method returns. The
    // map reference is not replaced here; Reset assigns it.
    trash = &QzSceneObjectExtensions::AddChildObject(Owner(), "Trash").GetTransform();
    if (map != nullptr) GetScene().Destroy(map->Owner());
    PlayerCharacter().ClearPlayerVfx();
}

void Game::SoftClearTrash() {
    for (SceneObject* child : Required(trash, "trash").Owner().Children()) GetScene().Destroy(*child);
}

void Game::HideAllMenus() {
    Required(menuHome, "menuHome").Hide();
    Required(menuGame, "menuGame").Hide();
    Required(menuLose, "menuLose").Hide();
    Required(menuWin, "menuWin").Hide();
}

void Game::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("menuHome", menuHome);
    r.Field("menuGame", menuGame);
    r.Field("menuLose", menuLose);
    r.Field("menuWin", menuWin);
    r.Field("vfxManager", vfxManager);
    r.Field("fullGameController", fullGameController);
}

void Game::OnCreate() {
    QZBehaviour::OnCreate();
    GAME = this;
}

// Entering Home rebuilds the level, which needs CAM, PLAYER and the controller, so it waits for
// the first frame instead of running at creation.
void Game::OnFirstFrame() { Required(GAME, "GAME").SetState(States::Home); }

}  // namespace evo
