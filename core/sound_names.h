#pragma once
// The clip names the game's scripts play, under "Sounds/Effects" and
// "Sounds/Musics". Kept short enough to live in a string's own buffer, so a
// play mid-level allocates nothing.

#include <array>
#include <string_view>

namespace evo::sound_names {

// A gate that raises the level, and one that lowers it.
inline constexpr const char* kGateGood = "Gate";
inline constexpr const char* kGateBad = "GateBad";
inline constexpr const char* kCollect = "Collect";
inline constexpr const char* kGem = "Gem";
inline constexpr const char* kMagnet = "Magnet";
inline constexpr const char* kEvolve = "Evolve";
// The runner trips over a saw or a spike.
inline constexpr const char* kSaw = "Saw";
// A smashed wall or saw.
inline constexpr const char* kBreak = "Break";
// One tap of the power bar.
inline constexpr const char* kTap = "Tap";
// A finishing move sets off.
inline constexpr const char* kWhoosh = "Whoosh";
// The finishing move lands on the boss.
inline constexpr const char* kPunch = "Punch";
// The boss is knocked out.
inline constexpr const char* kKnockOut = "KnockOut";
// The boss strikes the runner.
inline constexpr const char* kHit = "Hit";
// The runner falls into the water or the lava.
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kPortal = "Portal";
inline constexpr const char* kUnlock = "Unlock";
inline constexpr const char* kClick = "Click";
inline constexpr const char* kWin = "Win";
inline constexpr const char* kLose = "Lose";

// Every effect above, for the checks that each has its clip.
inline constexpr std::array<std::string_view, 19> kEffects = {
    kGateGood, kGateBad, kCollect, kGem, kMagnet, kEvolve, kSaw, kBreak, kTap, kWhoosh,
    kPunch, kKnockOut, kHit, kSplash, kPortal, kUnlock, kClick, kWin, kLose};

// The music of the menus and the track, and of the boss fight.
inline constexpr const char* kThemeMusic = "Theme";
inline constexpr const char* kFightMusic = "Fight";

}  // namespace evo::sound_names
