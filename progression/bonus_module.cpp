/*
 * Keeps the live boosters and their persistence: 0 is off, a positive number is runs left, -1 is
 * permanent. At creation the templates are swapped for copies under GAME, permanent unlocks are
 * read back, and a listener on the game's state changes is added. From then on those changes drive
 * activation and countdown, while the static calls reach the same boosters through the live
 * instance.
 */
#include "progression/bonus_module.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/content/instantiate.h"
#include "engine/core/errors.h"
#include "progression/bonus.h"

namespace evo {

bool BonusModule::IsBonusActive(std::string_view key) {
    // Compared with zero rather than tested for above zero, so that a permanent unlock (-1) counts
    // as on.
    return Find(Store().nonExcludedBonuses_, key).persistence() != 0;
}

std::vector<Bonus*> BonusModule::GetActiveBonuses() { return Filter(true); }

std::vector<Bonus*> BonusModule::GetInactiveBonuses() { return Filter(false); }

void BonusModule::UnlockBonus(std::string_view key, int persistence) {
    BonusModule& store = Store();
    // Only the permanent value goes to the preferences; a count of runs just changes the live
    // booster below and is gone after a restart.
    if (persistence == FULLY_UNLOCK) store.SetBonus(key, FULLY_UNLOCK);
    Find(store.bonuses, key).SetPersistence(persistence);
}

void BonusModule::Reset() { Store(); }

void BonusModule::SetupBonuses() {
    SceneObject& parent = Required(GAME, "GAME").Owner();
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        const Bonus& original = Required(bonuses[i], "bonuses[" + std::to_string(i) + "]");
        SceneObject& copyObject = Instantiate(original.Owner(), &parent);
        // Finds the copy's own component that corresponds to the template's, so the changes below
        // land on the copy and not on the template.
        auto& copy = static_cast<Bonus&>(MatchingComponent(original, copyObject));
        // Only a permanent unlock is ever stored; anything else there is ignored.
        if (GetBonus(copy.key) == FULLY_UNLOCK) copy.SetPersistence(FULLY_UNLOCK);
        bonuses[i] = &copy;
    }
    // Taken after the loop so that both lists refer to the same live copies; a persistence changed
    // through one is seen through the other.
    nonExcludedBonuses_ = bonuses;
}

void BonusModule::UpdateBonusesOnState(States state) {
    switch (state) {
        case States::Lose:
        case States::Win:
            for (const Ref<Bonus>& ref : bonuses) {
                Bonus& bonus = Required(ref, "bonuses");
                // The test for at least 1 leaves 0 and -1 alone: 2 becomes 1, 1 becomes 0 and
                // turns the booster off, while a permanent unlock never counts down.
                if (bonus.persistence() >= 1) bonus.SetPersistence(bonus.persistence() - 1);
            }
            break;
        case States::Playing:
            // All off first, so additive effects apply once per run and the others start from their defaults.
            for (const Ref<Bonus>& ref : bonuses) Required(ref, "bonuses").Deactivate();
            for (const Ref<Bonus>& ref : nonExcludedBonuses_) {
                Bonus& bonus = Required(ref, "bonuses");
                if (bonus.persistence() != 0) bonus.Activate();
            }
            break;
        case States::Home:
        case States::None: break;
    }
}

void BonusModule::SetBonus(std::string_view key, int persistence) { SetInt(StoredKey(key), persistence); }

int BonusModule::GetBonus(std::string_view key) const { return GetInt(StoredKey(key), 0); }

void BonusModule::Reflect(Reflector& r) {
    ISingleton<BonusModule>::Reflect(r);
    r.Field("bonuses", bonuses);
}

void BonusModule::OnCreate() {
    ISingleton<BonusModule>::OnCreate();
    // An instance already marked for destruction by the base step must not make copies or listen,
    // or boosters would be doubled and counted down twice.
    if (IsDestroyPending()) return;
    SetupBonuses();
    Game& game = Required(GAME, "GAME");
    // Remembers the game that was subscribed to, so that OnDestroyed removes the listener from
    // that one and does nothing if it is gone or was never set.
    listenedGame_ = &game;
    stateListener_ = game.onStateChanged.AddListener([this](States state) { UpdateBonusesOnState(state); });
}

void BonusModule::OnDestroyed() {
    ISingleton<BonusModule>::OnDestroyed();
    if (Game* game = listenedGame_.Get()) game->onStateChanged.RemoveListener(stateListener_);
}

BonusModule& BonusModule::Store() {
    BonusModule* store = Instance();
    if (store == nullptr) throw ContentError("no BonusModule is live: the booster store is missing from the scene");
    return *store;
}

Bonus& BonusModule::Find(const std::vector<Ref<Bonus>>& list, std::string_view key) {
    for (const Ref<Bonus>& ref : list) {
        Bonus& bonus = Required(ref, "bonuses");
        if (bonus.key == key) return bonus;
    }
    throw ContentError("BonusModule: no booster has the key '" + std::string(key) + "'");
}

std::vector<Bonus*> BonusModule::Filter(bool active) {
    std::vector<Bonus*> found;
    for (const Ref<Bonus>& ref : Store().nonExcludedBonuses_) {
        Bonus& bonus = Required(ref, "bonuses");
        // Comparing with `active` lets one loop serve both queries: persistence -1 or 3 matches
        // true, 0 matches false.
        if ((bonus.persistence() != 0) == active) found.push_back(&bonus);
    }
    return found;
}

std::string BonusModule::StoredKey(std::string_view key) { return std::string(BONUS) + std::string(key); }

}  // namespace evo
