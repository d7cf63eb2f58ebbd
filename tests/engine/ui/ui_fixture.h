#pragma once
// A scene with input, a scripted pointer, the UI system and one screen-space
// canvas at the reference size (one canvas unit per pixel). Widgets are placed
// by their rectangle in canvas units, anchored at the canvas's lower-left corner.

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/input/input_fixture.h"

namespace evo::test {

struct UiFixture : InputFixture {
    UiSystem& ui;
    SceneObject& canvasObject;
    Canvas& canvas;

    UiFixture()
        : ui(scene.AddSystem<UiSystem>(scene)),
          canvasObject(MakeCanvas(scene, "Canvas")),
          canvas(*canvasObject.GetComponent<Canvas>()) {}

    // A root object with a screen-space canvas.
    static SceneObject& MakeCanvas(Scene& scene, std::string name) {
        SceneObject& o = scene.CreateObject(std::move(name));
        o.AddComponent<RectTransform>();
        o.AddComponent<Canvas>();
        return o;
    }

    // A child of `parent` covering `rect` (canvas units from the parent's lower-left).
    static SceneObject& Place(SceneObject& parent, std::string name, Rect rect) {
        SceneObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetOffsetMin(rect.min);
        rt.SetOffsetMax(rect.Max());
        return o;
    }
    // An image (a raycast target) covering `rect`.
    Image& AddImage(SceneObject& parent, std::string name, Rect rect) {
        return Place(parent, std::move(name), rect).AddComponent<Image>();
    }
    // A widget of type T with its own image, covering `rect` on the canvas.
    template <class T>
    T& AddWidget(std::string name, Rect rect, SceneObject* parent = nullptr) {
        SceneObject& o = Place(parent ? *parent : canvasObject, std::move(name), rect);
        auto& image = o.AddComponent<Image>();
        auto& widget = o.AddComponent<T>();
        widget.SetTargetGraphic(&image);
        return widget;
    }

    // Press at `at`, release at `releaseAt` on the next frame.
    void Click(Vec2 at) { Click(at, at); }
    void Click(Vec2 at, Vec2 releaseAt) {
        script.Press(at);
        script.MoveTo(releaseAt);
        script.Release();
        PlayScript();
    }
};

}  // namespace evo::test
