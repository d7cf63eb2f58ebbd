#pragma once
// QZBehaviour: the base of every game script. It holds the service registry
// (six well-known scripts reachable without searching the scene), a destruction
// hook that is skipped while the application quits, and delayed callbacks.
//
// A registry slot is a weak reference: once its object is destroyed the slot
// counts as absent. Nothing clears a slot; a later registration overwrites it.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/screen_keyboard.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace evo {

class Game;
class DataManager;
class ResourcesManager;
class QZManager;
class Player;
class Cam;

class QZBehaviour : public Script {
    EVO_TYPE(QZBehaviour)

public:
    // The registry, filled by each script's creation step.
    static inline Ref<Game> GAME;
    static inline Ref<DataManager> DATAMANAGER;
    static inline Ref<ResourcesManager> RESOURCESMANAGER;
    static inline Ref<QZManager> QZMANAGER;
    static inline Ref<Player> PLAYER;
    static inline Ref<Cam> CAM;

    // Instance views of the registry slots.
    Ref<Game> game() const { return GAME; }
    void SetGame(Ref<Game> value) { GAME = value; }
    Ref<DataManager> dataManager() const { return DATAMANAGER; }
    void SetDataManager(Ref<DataManager> value) { DATAMANAGER = value; }
    Ref<ResourcesManager> resourcesManager() const { return RESOURCESMANAGER; }
    void SetResourcesManager(Ref<ResourcesManager> value) { RESOURCESMANAGER = value; }
    // Read-only: the slot follows the kit core's own instance.
    Ref<QZManager> qzManager() const { return QZMANAGER; }
    Ref<Player> player() const { return PLAYER; }
    void SetPlayer(Ref<Player> value) { PLAYER = value; }
    Ref<Cam> cam() const { return CAM; }
    void SetCam(Ref<Cam> value) { CAM = value; }

    // Set once the application quits; never reset.
    bool isQuitting() const { return isQuitting_; }

    // Runs `lambda` once after `delay` seconds of game time (real time when
    // `unscaleTIme`), never inside this call; cancel with CancelInvoke. The
    // callback dies with this script's activation.
    TimerHandle InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme = false);
    // Whether GAME holds a live object.
    static bool IsInit();
    // Screen width over the reference layout width.
    static float ScreenScaleW();
    // Screen height over the reference layout height.
    static float ScreenScaleH();

    // Opens the on-screen keyboard; `action` receives the text if it closes with done.
    void OpenKeyboard(std::function<void(const std::string&)> action, std::string text = "",
                      ScreenKeyboardType keyboardType = ScreenKeyboardType::Default, bool autocorrection = true,
                      bool multiline = false, bool secure = false, bool alert = false,
                      std::string textPlaceholder = "", int characterLimit = 0);

    // Fills QZMANAGER from the kit core when it is absent.
    void OnCreate() override;
    // Sets isQuitting.
    void OnQuit() override;
    // Runs OnDestroyNotQuitting unless the application is quitting.
    void OnDestroyed() override;
    // Clean-up that talks to other objects; skipped during application quit.
    virtual void OnDestroyNotQuitting() {}

private:
    // Checks once per frame whether the open keyboard has closed.
    void WaitKeyboardDone();

    bool isQuitting_ = false;
    std::shared_ptr<ScreenKeyboardSession> keyboard_;
    std::function<void(const std::string&)> keyboardAction_;
    TimerHandle keyboardWait_;
};

}  // namespace evo
