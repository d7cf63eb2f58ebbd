#pragma once
// Execution order of the script types: creation and first-frame steps run lower
// first. Every ordering rule of start-up lives here, so the whole chain can be
// read in one place:
//   - the kit core stores its instance before anything else is created, so the
//     first game script already finds it, and before the kit managers that use it;
//   - DataManager is registered before Player, Cam and FullGameController, which
//     read stored values in their creation steps;
//   - Game is created before the booster store, which subscribes to its state
//     event in its own creation step.
// Types that need no particular place run at kDefault.

namespace evo::execution_order {

inline constexpr int kKitCore = -400;
inline constexpr int kKitManager = -300;
inline constexpr int kDataManager = -200;
inline constexpr int kGame = -100;
inline constexpr int kDefault = 0;
inline constexpr int kBoosterStore = 100;

}  // namespace evo::execution_order
