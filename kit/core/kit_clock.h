#pragma once
// The kit's calendar clock: the current time in Unix seconds (UTC). Launch
// days, retention days and the first-start time all read it, so tests set a
// clock of their own instead of depending on the day they run.

#include <cstdint>
#include <functional>

namespace evo {

// Seconds since 1970-01-01 00:00 UTC.
using UnixClock = std::function<std::int64_t()>;

// The current time through the kit clock.
std::int64_t KitNow();
// Replaces the kit clock; an empty clock restores the system clock.
void SetKitClock(UnixClock clock);

}  // namespace evo
