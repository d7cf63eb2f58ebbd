#pragma once
// SceneSystem, apart from the scene: a system's header needs only this, so an
// edit of scene.h does not rebuild everything that names a system.

namespace evo {

class Scene;

// An engine service that takes part in the frame (physics, tweens, input, render, store).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnInput(Scene&) {}
    virtual void OnFixedStep(Scene&, float dt) { (void)dt; }
    virtual void OnTweens(Scene&) {}
    virtual void OnAfterUpdate(Scene&) {}
    virtual void OnRender(Scene&) {}
    virtual void OnEndOfFrame(Scene&) {}
    // The application paused (true) or resumed (false).
    virtual void OnPause(Scene&, bool paused) { (void)paused; }
    // The application is quitting, after the scripts' quit hooks.
    virtual void OnQuit(Scene&) {}
};

}  // namespace evo
