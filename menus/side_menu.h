#pragma once
// SideMenu: the column of booster icons on the in-run screen. The boosters
// show and hide their own icon while they are active.

#include "core/qz_behaviour.h"
#include "engine/core/scene_object.h"

namespace evo {

class SideMenu : public QZBehaviour {
    EVO_TYPE(SideMenu)

public:
    // One icon per booster.
    Ref<SceneObject> magnetBonusIcon;
    Ref<SceneObject> evoBonusIcon;
    Ref<SceneObject> fastTapIcon;
    Ref<SceneObject> getDoubleIcon;
    Ref<SceneObject> noObstaclesIcon;

    // Editor values.
    void Reflect(Reflector& r) override {
        QZBehaviour::Reflect(r);
        r.Field("magnetBonusIcon", magnetBonusIcon);
        r.Field("evoBonusIcon", evoBonusIcon);
        r.Field("fastTapIcon", fastTapIcon);
        r.Field("getDoubleIcon", getDoubleIcon);
        r.Field("noObstaclesIcon", noObstaclesIcon);
    }
};

}  // namespace evo
