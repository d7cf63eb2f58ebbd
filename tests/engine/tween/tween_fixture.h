#pragma once
// A scene with its tween engine and one object, stepped in frames of 1/16 s (exact
// in binary, so pinned values do not drift).

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/tween/tween_engine.h"

namespace evo {

struct TweenFixture : ::testing::Test {
    static constexpr float kStep = 1.0f / 16;

    Scene scene;
    TweenEngine& tweens = Tweens(scene);
    SceneObject& object = scene.CreateObject("Box");
    Transform& transform = object.GetTransform();
    int frame = 0;

    void Frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            scene.Tick(dt);
        }
    }
    float X() const { return transform.LocalPosition().x; }
};

}  // namespace evo
