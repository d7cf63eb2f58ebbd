#pragma once
// MapSetter: a building aid for map templates. It holds the map's references
// and SetUpMap puts a Map script on its parent with them.

#include "core/qz_behaviour.h"

namespace evo {

class FightBox;
class Map;
class Portal;

class MapSetter : public QZBehaviour {
    EVO_TYPE(MapSetter)

public:
    Ref<Transform> wallPlatform;
    Ref<Transform> portalPlatform;
    Ref<Transform> platformPosUp;
    Ref<Transform> platformPosDown;
    Ref<FightBox> fightBox;
    Ref<Transform> camTarget;
    Ref<Portal> portal_1;
    Ref<Portal> portal_2;
    Ref<Transform> collectableParent;
    Ref<Transform> playerStartPos;

    // Adds a Map to the parent object and copies the ten references into it.
    Map& SetUpMap();

    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
