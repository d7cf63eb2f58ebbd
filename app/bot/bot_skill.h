#pragma once
// BotSkill: how well the autoplay bot plays. A good bot takes the best gate it
// can reach and dodges what would hurt it; a poor one takes the gates and
// pickups the wrong way round and reacts late, so it loses at bosses (and retries).

namespace evo {

enum class BotSkill { Good, Poor };

}  // namespace evo
