#pragma once
// GameSounds: the game's sound track. The music starts on the first frame and a
// run's end plays its jingle, both through the kit's sound manager, so the
// player's sound and music settings are honoured in one place.

#include <string>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/core/event.h"

namespace evo {

class Game;

class GameSounds : public QZBehaviour {
    EVO_TYPE(GameSounds)

public:
    // Clip names under "Sounds/Musics" and "Sounds/Effects".
    std::string music = "Theme";
    float musicVolume = 0.6f;
    std::string startEffect = "Click";
    std::string winEffect = "Win";
    std::string loseEffect = "Lose";

    void Reflect(Reflector& r) override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnStateChanged(States state);

    Ref<Game> listenedGame_;
    ListenerId stateListener_ = 0;
};

}  // namespace evo
