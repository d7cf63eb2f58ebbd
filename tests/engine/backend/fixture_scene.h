#pragma once
// Fixture scenes for the presentation tests and benchmarks, built in code.
//
// The showcase: a camera looking at a grey ground with an unlit red box in the
// middle of the view, a lit green sphere, a yellow particle puff, and a
// screen-space canvas with a blue button ("PLAY"), an orange image and a white
// text label on a dark panel. The map: the showcase's camera, light and UI over
// a track of `renderers` mesh renderers in a dozen materials (some transparent,
// water beside the track), a few particle systems, a beam, animated bodies and
// world-space badges: the size of a level.

#include <memory>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_system.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_system.h"

namespace evo::test {

// The window size the fixture tests draw at.
inline constexpr Vec2 kFixtureScreen{540, 1170};

struct PresentScene {
    // Assets outlive the scene that refers to them.
    std::vector<std::unique_ptr<Material>> materials;
    std::unique_ptr<AnimatorController> controller;
    Scene scene;
    InputSystem& input;
    ScriptedPointerSource& pointer;
    UiSystem& ui;
    RenderSystem& render;
    AnimatorSystem& animators;
    Camera* camera = nullptr;
    MeshRenderer* redBox = nullptr;
    MeshRenderer* greenSphere = nullptr;
    ParticleSystem* puff = nullptr;
    Button* button = nullptr;
    Image* buttonImage = nullptr;
    Image* orangeImage = nullptr;
    TextLabel* label = nullptr;

    static constexpr Color kSky{0.45f, 0.7f, 0.95f, 1};
    static constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
    static constexpr Color kButtonBlue{0.15f, 0.45f, 0.95f, 1};
    static constexpr Color kOrange{1, 0.55f, 0.1f, 1};
    static constexpr Color kPanel{0.1f, 0.1f, 0.15f, 1};
    static constexpr Color kYellow{1, 0.95f, 0.1f, 1};

    // A scene with input (scripted pointer), UI, render and animator systems, `screen` pixels large.
    explicit PresentScene(Vec2 screen);
    ~PresentScene();

    // A material the scene keeps alive.
    Material& MakeMaterial(const Color& color, const char* shader = "Lit");
    // A main camera at the origin that sees a kilometre ahead (the scene's `camera`);
    // returns the point `ahead` units in front of it.
    Vec3 AddFarSeeingCamera(float ahead);
    // Builds the showcase described above.
    void BuildShowcase();
    // Builds the map described above, with about `renderers` mesh renderers.
    void BuildMap(int renderers);
    // Runs `frames` frames of 1/60 s.
    void Step(int frames = 1);
};

}  // namespace evo::test
