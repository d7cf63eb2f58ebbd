#pragma once
// CheckContent: the content checker behind `evorun --check-content`. It loads
// every JSON file of a content root without running the game, then checks the
// names and references the scripts ask for: effect, colour and sprite keys,
// animation parameters, the sound clips played by name, tags on pickups and
// gates, what each map and its arena need (every map, also past one that fails
// to load), a level-1 map plus a difficulty-0 map for every hero kind that can
// be chosen, and bosses in rising level order, each with its icon and its own
// key read by a slot of the boss collection. Every number must be finite and
// within what a field holds, and no size negative. Each problem is one line
// naming the file, object and field.

#include <ostream>
#include <string>

namespace evo {

// Writes one line per problem found under `contentDir`, then a summary line
// ("content check: ok" or "content check: N problems"); returns N.
int CheckContent(const std::string& contentDir, std::ostream& out);

}  // namespace evo
