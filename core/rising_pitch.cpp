/*
 * Steps the pitch up for a quick repeat, otherwise resets to 1.
 */
#include "core/rising_pitch.h"

#include <algorithm>

namespace evo {

float RisingPitch::Next(double now) {
    pitch_ = now - last_ <= window_ ? std::min(pitch_ + step_, top_) : 1.0f;
    last_ = now;
    return pitch_;
}

}  // namespace evo
