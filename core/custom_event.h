#pragma once
// CountCustomEvent: adds to one of the kit's analytics counters. The kit
// degrades rather than fails: without a kit core or its analytics manager the
// count is dropped and the game step goes on.

namespace evo {

// Adds `amount` to the kit's custom event `key`, when the kit is there.
void CountCustomEvent(int key, int amount);

}  // namespace evo
