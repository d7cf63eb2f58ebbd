#pragma once
// RunGame: the composition root. Picks the backends for this run (store,
// platform, web, services, sound), builds the scene with the engine's systems,
// loads the main scene and runs frames until told to stop.

#include "app/options.h"

namespace evo {

// Runs the game as `options` ask; returns the process exit code.
int RunGame(const Options& options);

}  // namespace evo
