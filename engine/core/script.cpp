#include "engine/core/script.h"

#include <stdexcept>

#include "engine/core/scene.h"

namespace evo {

TimerHandle Script::Invoke(float delay, std::function<void()> action, bool realTime) {
    if (!action) throw std::invalid_argument("Invoke needs an action");
    // A callback dies with its script's activation, so one asked for while
    // inactive would never run: do not queue it at all.
    if (!Owner().ActiveInHierarchy() || IsDestroyPending()) return {};
    Scene& scene = GetScene();
    return scene.Timers().Add(scene.Clock(), Handle(), delay, realTime, std::move(action));
}

void Script::CancelInvoke(TimerHandle handle) { GetScene().Timers().Cancel(handle); }

}  // namespace evo
