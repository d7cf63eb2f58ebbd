#pragma once
// SceneView: what the renderer needs from the scene besides the render
// system's lists, found by one walk of the tree per frame: the root canvases
// (screen-space ones in drawing order, world-space ones) and the directional
// light. The lists are reused, so a steady frame allocates nothing.

#include <vector>

#include "engine/render/light.h"
#include "engine/ui/canvas.h"

namespace evo {

class Scene;
class SceneObject;

class SceneView {
public:
    // Walks `scene` for live root canvases and the first live light.
    void Refresh(const Scene& scene);

    // Screen-space root canvases by sort order (equal orders in document order).
    const std::vector<const Canvas*>& ScreenCanvases() const { return screen_; }
    const std::vector<const Canvas*>& WorldCanvases() const { return world_; }
    // The first live light in document order, or nullptr.
    const Light* MainLight() const { return light_; }

private:
    void Visit(const SceneObject& object);

    std::vector<const Canvas*> screen_;
    std::vector<const Canvas*> world_;
    const Light* light_ = nullptr;
};

}  // namespace evo
