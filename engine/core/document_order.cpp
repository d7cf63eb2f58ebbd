#include "engine/core/document_order.h"

#include <cstddef>

#include "engine/core/scene_object.h"

namespace evo {

namespace {
std::size_t DepthOf(const SceneObject& object) {
    std::size_t depth = 0;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) ++depth;
    return depth;
}
}  // namespace

bool PrecedesInDocument(const SceneObject& a, const SceneObject& b) {
    if (&a == &b) return false;
    // Lift the deeper one to the other's depth: an ancestor comes first.
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    std::size_t dx = DepthOf(a);
    std::size_t dy = DepthOf(b);
    for (; dx > dy; --dx) x = x->Parent();
    for (; dy > dx; --dy) y = y->Parent();
    if (x == y) return x == &a;
    // Then both up to the children of one parent (or two roots), where sibling order decides.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return x->SiblingIndex() < y->SiblingIndex();
}

}  // namespace evo
