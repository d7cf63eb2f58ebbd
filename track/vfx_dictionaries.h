#pragma once
// The name-keyed records of the effects toolkit's editor lists.

#include <string>

#include "engine/core/color.h"
#include "engine/core/reflect.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite.h"

namespace evo {

// An effect or decor template by name.
struct Dictionary {
    std::string name;
    Ref<SceneObject> prefab;
    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("prefab", prefab);
    }
};

// A colour by name.
struct ColorDictionary {
    std::string name;
    Color color;
    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("color", color);
    }
};

// A sprite by name.
struct SpriteDictionary {
    std::string name;
    Ref<Sprite> sprite;
    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("sprite", sprite);
    }
};

}  // namespace evo
