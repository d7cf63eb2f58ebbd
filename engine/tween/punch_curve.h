#pragma once
// PunchCurve: the swing of a punch tween. The value jumps out toward the punch,
// swings back past the start, and settles, each swing smaller than the last.

namespace evo {

// Fraction of the punch vector at progress `t` in [0, 1]: 0 at both ends, 1 at the
// top of the first swing. `vibrato` is the number of oscillations (at least one
// swing out); `elasticity` in [0, 1] scales the swings back past the start
// (0: the value never goes beyond the start).
float PunchCurve(float t, int vibrato, float elasticity);

}  // namespace evo
