#pragma once
// Document order: the order of a depth-first walk of the scene, roots in order,
// a parent before its children, children in order.

namespace evo {

class SceneObject;

// Whether `a` comes before `b` in document order (false for the same object).
bool PrecedesInDocument(const SceneObject& a, const SceneObject& b);

}  // namespace evo
