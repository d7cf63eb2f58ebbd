#pragma once
// The homing step of a pickup caught by the magnet: 25 units per second of
// frame time toward the player's runner, in world space, with no arrival test.

namespace evo {

class Transform;

// Speed at which a caught pickup homes in.
inline constexpr float kMagnetPullSpeed = 25;

// Moves `pickup` one frame (`deltaTime` seconds) toward the player's runner.
void PullTowardRunner(Transform& pickup, float deltaTime);

}  // namespace evo
