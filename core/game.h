#pragma once
// Game: the top-level state machine. It shows the menu of each state, rebuilds
// the level on every Home entry, tells the kit core when a run starts and ends,
// and is the hub through which scripts reach the map, the level flow
// controller, the effects toolkit, the run menus and the "Trash" container.
//
// Setting a state raises onStateChanged with the new value before that state's
// entry actions; setting the current state again does nothing at all.

#include <vector>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/core/event.h"

namespace evo {

class FullGameController;
class Map;
class MenuGame;
class MenuHome;
class MenuLose;
class MenuWin;
class VfxManager;

class Game : public QZBehaviour {
    EVO_TYPE(Game)

public:
    // Hero kinds available when the current map drew its end portals.
    std::vector<HeroType> initList;
    // Hero kinds left over after that draw.
    std::vector<HeroType> leftList;
    // Raised on every effective state change, with the new state.
    Event<States> onStateChanged;
    // The menu of each state: home, in-run, defeat, victory.
    Ref<MenuHome> menuHome;
    Ref<MenuGame> menuGame;
    Ref<MenuLose> menuLose;
    Ref<MenuWin> menuWin;
    // Parent of the current level's short-lived objects; replaced at every rebuild.
    Ref<Transform> trash;
    // The effects toolkit.
    Ref<VfxManager> vfxManager;
    // The level flow controller, which picks the coming map.
    Ref<FullGameController> fullGameController;
    // The Map script of the current level's map copy.
    Ref<Map> map;

    // The current state; None until the first frame.
    States state() const { return state_; }
    // Changes the state: event first, then the entry actions (see the file comment).
    void SetState(States value);

    // Playing or Lose to Win (on the registered GAME); otherwise nothing.
    void Win();
    // Playing to Lose (on the registered GAME); otherwise nothing.
    void Lose();
    // Rebuilds the level: new trash, a copy of the coming map, camera and runner reset.
    void Reset();
    // Replaces the trash container and drops the map copy and the runner's effects.
    void ClearTrash();
    // Destroys every child of the trash container, keeping the container.
    void SoftClearTrash();
    // Hides the four run menus.
    void HideAllMenus();

    // Editor values: the menus, the effects toolkit and the level flow controller.
    void Reflect(Reflector& r) override;
    // Registers in GAME.
    void OnCreate() override;
    // Enters Home.
    void OnFirstFrame() override;

private:
    void EnterHome();
    void EnterPlaying();
    void EnterLose();
    void EnterWin();

    States state_ = States::None;
};

}  // namespace evo
