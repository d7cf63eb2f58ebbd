#pragma once
// LeaveToTheExit: what a process about to end still holds (the scene, the
// window and its renderer) is left for the exit to take back at once, instead
// of being torn down piece by piece. It stays reachable from here, so a leak
// checker finds nothing lost.

#include <iterator>
#include <memory>

namespace evo {

namespace left_to_the_exit {
// Written and never read (volatile, so the stores stay), and trivially
// destroyed, so the pointers outlive every destructor that runs at exit.
inline const void* volatile g_kept[4] = {};
inline int g_count = 0;
}  // namespace left_to_the_exit

template <class T>
void LeaveToTheExit(std::unique_ptr<T> object) {
    using namespace left_to_the_exit;
    if (g_count < static_cast<int>(std::size(g_kept))) g_kept[g_count++] = object.get();
    object.release();
}

}  // namespace evo
