#pragma once
// Makes the animation components creatable by name from content.

namespace evo {

// Registers Animator.
void RegisterAnimTypes();

}  // namespace evo
