#pragma once
// The scene every run of the game loads, as a content path.

namespace evo {

inline constexpr const char* kMainScenePath = "Scenes/Main";

}  // namespace evo
