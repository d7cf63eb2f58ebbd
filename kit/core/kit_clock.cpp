/*
 * Returns the time from a replaceable function held in a function-local static, falling back to
 * the system clock while that function is empty.
 */
#include "kit/core/kit_clock.h"

#include <chrono>

namespace evo {

namespace {

UnixClock& Clock() {
    static UnixClock clock;
    return clock;
}

}  // namespace

std::int64_t KitNow() {
    if (Clock()) return Clock()();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SetKitClock(UnixClock clock) { Clock() = std::move(clock); }

}  // namespace evo
