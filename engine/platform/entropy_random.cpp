/*
 * Hands out the injected generator if one is set, else its own, which is seeded on first such use.
 */
#include "engine/platform/entropy_random.h"

#include "engine/platform/system_entropy.h"

namespace evo {

namespace {

Random* g_injected = nullptr;

}  // namespace

Random& EntropyRandom() {
    if (g_injected != nullptr) return *g_injected;
    static Random own(SystemEntropySeed());
    return own;
}

void SetEntropyRandom(Random* random) { g_injected = random; }

}  // namespace evo
