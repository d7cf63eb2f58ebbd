#pragma once
// Steer: turns the runner toward a lane with the finger, as a player drags.
// The finger stays on the screen and slides sideways; a slide of dx pixels
// turns the runner by dx times the player's sensitivity (degrees per pixel).
// The heading aimed for grows with the distance to the lane, up to a limit,
// so the runner swings over and straightens out as it arrives. A slide stops
// short of the screen's edge; a finger held there lifts and touches down again
// in the middle, so a wide turn is made of several slides.

#include "engine/core/math.h"

namespace evo {

class BotFinger;

// Steepest heading the bot aims for, in degrees off straight ahead.
inline constexpr float kMaxHeading = 40;
// Distance ahead at which the bot aims to meet its lane.
inline constexpr float kAimDistance = 1.2f;

// Where the finger rests while steering: the middle of the screen, away from every button.
inline Vec2 SteeringRestPoint(Vec2 screen) { return screen * 0.5f; }

// Slides `finger` so that a runner at `x` with heading `yawDegrees` (0: straight
// down the track, positive: to the right) heads for the lane at `targetX`.
void Steer(BotFinger& finger, Vec2 screen, float x, float yawDegrees, float targetX, float sensitivity);

// The heading of a forward vector, in degrees: 0 along +z, positive toward +x.
float HeadingOf(Vec3 forward);

}  // namespace evo
