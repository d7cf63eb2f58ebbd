/*
 * Builds a Map on the parent object from references collected on this script. Only those
 * references are carried over; other Map fields, such as waterType, meshrends and enemy, keep
 * their defaults and have to be filled separately.
 */
#include "core/map_setter.h"

#include "core/map.h"
#include "engine/core/errors.h"
#include "engine/core/scene_object.h"
#include "fight/fight_box.h"
#include "track/portal.h"

namespace evo {

Map& MapSetter::SetUpMap() {
    SceneObject* parent = Owner().Parent();
    if (parent == nullptr) throw ContentError("MapSetter on '" + Owner().Path() + "' has no parent to set up");
    // There is no check for a Map already on the parent, so each call asks for another one. The
    // enemy field must be set before the new map's first frame, or SetUpEnemy throws.
    Map& map = parent->AddComponent<Map>();
    map.wallsPlatform = wallPlatform;
    map.portalsPlatfrom = portalPlatform;
    map.platfromPosUp = platformPosUp;
    map.platformPosDown = platformPosDown;
    map.fightBox = fightBox;
    map.camTarget = camTarget;
    map.portal_1 = portal_1;
    map.portal_2 = portal_2;
    map.playerStartPos = playerStartPos;
    map.collectablesParent = collectableParent;
    return map;
}

void MapSetter::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("wallPlatform", wallPlatform);
    r.Field("portalPlatform", portalPlatform);
    r.Field("platformPosUp", platformPosUp);
    r.Field("platformPosDown", platformPosDown);
    r.Field("fightBox", fightBox);
    r.Field("camTarget", camTarget);
    r.Field("portal_1", portal_1);
    r.Field("portal_2", portal_2);
    r.Field("collectableParent", collectableParent);
    r.Field("playerStartPos", playerStartPos);
}

}  // namespace evo
