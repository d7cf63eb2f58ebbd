#pragma once
// RisingPitch: the pitch of a sound that climbs a step each time it comes again
// soon after the last (pickups in a row), up to a top, and starts low again once
// the run of them breaks. Times are game seconds.

namespace evo {

class RisingPitch {
public:
    // Each play within `window` seconds of the last is `step` higher, up to `top`.
    RisingPitch(float step, float top, double window) : step_(step), top_(top), window_(window) {}

    // The pitch of a play at `now`.
    float Next(double now);

private:
    float step_;
    float top_;
    double window_;
    float pitch_ = 1;
    // No play yet: the first one starts low whatever the clock says.
    double last_ = -1e9;
};

}  // namespace evo
