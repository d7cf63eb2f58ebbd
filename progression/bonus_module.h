#pragma once
// BonusModule: the booster store. It holds a live copy of every booster, knows
// which are on, switches them on when a run starts and counts their runs down
// when a run ends (lost or won; leaving a run for home does not count).
//
// Temporary unlocks live in memory only; a permanent one is stored as -1 under
// "BONUS" + key and is the only value read back at start-up.

#include <string>
#include <string_view>
#include <vector>

#include "core/i_singleton.h"
#include "core/shared_types.h"
#include "engine/core/event.h"

namespace evo {

class Bonus;
class Game;

class BonusModule : public ISingleton<BonusModule> {
    EVO_TYPE(BonusModule)

public:
    // The persistence of a booster unlocked for good.
    static constexpr int FULLY_UNLOCK = -1;
    // Prefix of the stored keys.
    static constexpr std::string_view BONUS = "BONUS";

    // The booster templates (editor data); after set-up, their live copies.
    std::vector<Ref<Bonus>> bonuses;

    // Whether the booster with `key` is on; a ContentError for an unknown key.
    static bool IsBonusActive(std::string_view key);
    // The boosters that are on, in store order.
    static std::vector<Bonus*> GetActiveBonuses();
    // The boosters that are off, in store order.
    static std::vector<Bonus*> GetInactiveBonuses();
    // Gives the booster with `key` `persistence` runs (FULLY_UNLOCK: stored, for good).
    static void UnlockBonus(std::string_view key, int persistence);
    // Nothing to reset; only checks that the store exists.
    static void Reset();

    // Replaces each template by a copy under GAME and restores permanent unlocks.
    void SetupBonuses();
    // The run-start switch and the run-end countdown.
    void UpdateBonusesOnState(States state);
    // Stores `persistence` under "BONUS" + key.
    void SetBonus(std::string_view key, int persistence);
    // The stored value under "BONUS" + key, 0 when none.
    int GetBonus(std::string_view key) const;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Takes the instance, sets the boosters up, listens to GAME's state changes.
    void OnCreate() override;
    // Gives the instance up and stops listening.
    void OnDestroyed() override;

private:
    // The live store; a ContentError when there is none.
    static BonusModule& Store();
    // The booster with `key` in `list`; a ContentError when there is none.
    static Bonus& Find(const std::vector<Ref<Bonus>>& list, std::string_view key);
    // The boosters of the set-up list whose on-ness is `active`.
    static std::vector<Bonus*> Filter(bool active);
    static std::string StoredKey(std::string_view key);

    std::vector<Ref<Bonus>> nonExcludedBonuses_;
    Ref<Game> listenedGame_;
    ListenerId stateListener_ = 0;
};

}  // namespace evo
