#pragma once
// DataManager: the player's progress in the preference store (level, gems,
// settings, heroes, bosses), prefix "" and version 1, so "LEVEL" is stored as
// LEVEL1. Registered in DATAMANAGER; created before the scripts that read it
// in their creation steps (see core/execution_order.h).

#include <string>
#include <string_view>

#include "core/shared_types.h"
#include "engine/core/event.h"
#include "progression/a_data_manager.h"

namespace evo {

class DataManager : public ADataManager {
    EVO_TYPE(DataManager)

public:
    // Logical key names.
    static constexpr std::string_view PSEUDO = "PSEUDO";
    static constexpr std::string_view LEVEL = "LEVEL";
    static constexpr std::string_view NUMCHARACTER = "NUMCHARACTER";
    static constexpr std::string_view PLAYERGEMS = "PLAYERGEMS";
    static constexpr std::string_view CAMROT = "CAMROT";
    static constexpr std::string_view SENSIVITY = "SENSIVITY";
    static constexpr std::string_view HEROINDEX = "HEROINDEX";
    static constexpr std::string_view CHARACTERUNLOCK = "CHARACTERUNLOCK";
    // The level of a fresh install.
    static constexpr int DEFAULT_LEVEL = 1;

    // Raised on pause, on quit (before isQuitting is set) and by Save, for
    // listeners that write their own state into the store at those moments.
    Event<> onSave;

    // No prefix, version 1.
    DataManager() : ADataManager("", 1) {}

    // Reads are clamped to what the game can count with (stored_range.h): an
    // edited file cannot overflow a sum or make the steering unplayable.

    // The level being played, from 1.
    int GetLevel() const;
    // Stores the next level and returns it.
    int NextLevel();
    // Stores the previous level, never below DEFAULT_LEVEL, and returns it.
    int PrevLevel();
    // Gems in the wallet.
    int GetPlayerGems() const;
    void SetPlayersGems(int gems);
    // Camera rotation speed setting (0: not set).
    float GetCamRot() const;
    void SetCamRot(float newValue);
    // Steering sensitivity setting (0: not set).
    float GetSensivity() const;
    void SetSensivity(float value);
    // Index of the next hero to unlock in the level flow controller's list.
    int GetHeroIndex() const;
    void SetHeroIndex(int value);
    // Progress toward that hero (0 to 1 and above).
    float GetCharacterUnlock() const;
    // Adds `delta` to the progress, without an upper bound.
    void AddCharacterUnlock(float delta);
    // Progress back to 0.
    void ResetCharacterUnlock();
    // Whether hero kind `ht` is available ("H" + value holds exactly 1).
    bool IsHeroAvailable(HeroType ht) const;
    // Marks hero kind `ht` available.
    void SetHeroAvailable(HeroType ht);
    // Boss defeats so far.
    int GetBossesKilled() const;
    // One more boss defeat.
    void AddBossKill();
    // 1 once the boss named `nameIndex` has been defeated.
    int GetBossState(std::string_view nameIndex) const;
    // Marks the boss named `nameIndex` defeated.
    void SetBossState(std::string_view nameIndex);
    // Player nickname, "Player" by default.
    std::string GetPseudo() const;
    void SetPseudo(std::string_view pseudo);
    // Number of a selected character, -1 by default.
    int GetNumCharacter() const;
    void SetNumCharacter(int num);
    // Marks character `num` unlocked.
    void UnlockNumCharacter(int num);
    // Whether character `num` is unlocked; character 0 always is (and is stored so).
    bool IsUnlockNumCharacter(int num);
    // Raises onSave.
    void Save();

    // Registers in DATAMANAGER.
    void OnCreate() override;
    // Raises onSave when pausing (not when resuming).
    void OnPause(bool paused) override;
    // Raises onSave, then marks the quit.
    void OnQuit() override;
};

}  // namespace evo
