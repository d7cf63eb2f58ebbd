#pragma once
// A pickup's own mesh renderer is only a placing aid: its looks are children.

namespace evo {

class SceneObject;

// Switches off the mesh renderer on `object` itself, when it has one.
void SwitchOffOwnRenderer(SceneObject& object);

}  // namespace evo
