#include "engine/backend/gles3/scene_view.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace evo {

void SceneView::Refresh(const Scene& scene) {
    screen_.clear();
    world_.clear();
    light_ = nullptr;
    for (const SceneObject* root : scene.Roots()) Visit(*root);
}

void SceneView::Visit(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            if (!canvas->IsLive()) continue;
            // A canvas inside another is painted as part of the outer one.
            if (!canvas->IsScreenSpace()) {
                world_.push_back(canvas);
                return;
            }
            // After every canvas of the same order: a stable sort that never allocates.
            const auto at = std::upper_bound(screen_.begin(), screen_.end(), canvas->SortOrder(),
                                             [](int order, const Canvas* other) { return order < other->SortOrder(); });
            screen_.insert(at, canvas);
            return;
        }
        if (!light_) {
            if (auto* light = dynamic_cast<const Light*>(component.get()); light && light->IsLive()) light_ = light;
        }
    }
    for (const SceneObject* child : object.Children()) Visit(*child);
}

}  // namespace evo
