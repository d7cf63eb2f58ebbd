#pragma once
// ModelPart: a renderer's choice of one part of a model, authored as the
// fields "model" (a resource path) and "part" (a part name; the first part
// when empty).

#include <string>

#include "engine/core/reflect.h"
#include "engine/render/model.h"

namespace evo {

struct ModelPart {
    Ref<Model> model;
    std::string part;

    // The chosen part's mesh; nullptr without a model or when it has no such part.
    Mesh* Find() const;
    void Reflect(Reflector& r) {
        r.Field("model", model);
        r.Field("part", part);
    }
};

}  // namespace evo
