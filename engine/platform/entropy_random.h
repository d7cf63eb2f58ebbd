#pragma once
// EntropyRandom: the generator for values that must differ between installs
// and launches (session keys, the A/B draw). It is seeded once from the
// system's entropy, never from --seed, so two fresh installs started with the
// same seed still draw apart; gameplay keeps drawing from GameRandom().
// Tests put a seeded generator of their own in its place.

#include "engine/core/random.h"

namespace evo {

// The generator in use: the one set by SetEntropyRandom, else the process's own.
Random& EntropyRandom();
// Draws from `random` from now on; nullptr goes back to the process's own.
void SetEntropyRandom(Random* random);

}  // namespace evo
