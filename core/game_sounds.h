#pragma once
// GameSounds: the game's sound track. The theme starts on the first frame, the
// boss fight has its own music until the game is back home, and a run's start
// and end play their jingles (with a buzz for the end), all through the kit's
// sound and vibration managers, so the player's settings are honoured in one
// place. Music switched on in the settings after a start without it begins
// with the music of the moment.

#include <string>

#include "core/i_singleton.h"
#include "core/shared_types.h"
#include "core/sound_names.h"
#include "engine/core/event.h"

namespace evo {

class Game;

class GameSounds : public ISingleton<GameSounds> {
    EVO_TYPE(GameSounds)

public:
    // Clip names under "Sounds/Musics" and "Sounds/Effects".
    std::string music = sound_names::kThemeMusic;
    std::string fightMusic = sound_names::kFightMusic;
    float musicVolume = 0.6f;
    std::string startEffect = sound_names::kClick;
    std::string winEffect = sound_names::kWin;
    std::string loseEffect = sound_names::kLose;

    // The boss fight begins: its music takes over.
    void FightStarted();

    void Reflect(Reflector& r) override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnStateChanged(States state);
    // Plays `clip` unless it is the music already playing.
    void SwitchMusic(const std::string& clip);
    // The settings' music switch was pressed.
    void MusicSwitched();

    Ref<Game> listenedGame_;
    ListenerId stateListener_ = 0;
    // The music of the moment, and the clip last started (none before the first).
    const std::string* wanted_ = nullptr;
    const std::string* playing_ = nullptr;
};

}  // namespace evo
