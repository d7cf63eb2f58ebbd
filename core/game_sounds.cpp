#include "core/game_sounds.h"

#include "core/game.h"
#include "core/required.h"
#include "kit/core/qz_manager.h"
#include "kit/sound/sound_manager.h"

namespace evo {

namespace {

// The kit's sound manager; none when the kit is not in the scene (the game plays on, silent).
SoundManager* Sounds() {
    QZManager* kit = QZBehaviour::QZMANAGER.Get();
    return kit != nullptr ? kit->soundManager().Get() : nullptr;
}

}  // namespace

void GameSounds::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("music", music);
    r.Field("musicVolume", musicVolume);
    r.Field("startEffect", startEffect);
    r.Field("winEffect", winEffect);
    r.Field("loseEffect", loseEffect);
}

void GameSounds::OnFirstFrame() {
    Game& game = Required(GAME, "GAME");
    listenedGame_ = &game;
    stateListener_ = game.onStateChanged.AddListener([this](States state) { OnStateChanged(state); });
    if (SoundManager* sounds = Sounds()) sounds->PlayMusic(music, musicVolume);
}

void GameSounds::OnDestroyed() {
    QZBehaviour::OnDestroyed();
    if (Game* game = listenedGame_.Get()) game->onStateChanged.RemoveListener(stateListener_);
}

void GameSounds::OnStateChanged(States state) {
    SoundManager* sounds = Sounds();
    if (sounds == nullptr) return;
    switch (state) {
        case States::Playing: sounds->PlayEffect(startEffect); break;
        case States::Win: sounds->PlayEffect(winEffect); break;
        case States::Lose: sounds->PlayEffect(loseEffect); break;
        case States::None:
        case States::Home: break;
    }
}

}  // namespace evo
