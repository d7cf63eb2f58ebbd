/*
 * Turns state changes into music, effects and buzzes. Every music request goes through
 * SwitchMusic, which notes the wanted clip even when music is off, so that MusicSwitched can ask
 * for it again later. The wanted and playing clips are pointers to this object's own strings and
 * are compared by address, not by text.
 */
#include "core/game_sounds.h"

#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/required.h"
#include "engine/ui/button.h"
#include "kit/core/qz_manager.h"
#include "kit/data/setting_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"

namespace evo {

namespace {
// A run's end buzzes once, however its state is reached.
constexpr float kEndBuzzDelta = 0.5f;
}  // namespace

void GameSounds::Reflect(Reflector& r) {
    ISingleton<GameSounds>::Reflect(r);
    r.Field("music", music);
    r.Field("fightMusic", fightMusic);
    r.Field("musicVolume", musicVolume);
    r.Field("startEffect", startEffect);
    r.Field("winEffect", winEffect);
    r.Field("loseEffect", loseEffect);
}

void GameSounds::OnFirstFrame() {
    Game& game = Required(GAME, "GAME");
    // Kept so that OnDestroyed removes the listener from this same game, whatever GAME refers to
    // by then.
    listenedGame_ = &game;
    stateListener_ = game.onStateChanged.AddListener([this](States state) { OnStateChanged(state); });
    // The game may have entered Home before the listener was added. If Home comes later instead,
    // the second request finds the theme playing and returns.
    SwitchMusic(music);
    if (QZManager* kit = QZMANAGER.Get()) {
        const SettingManager* settings = kit->settingManager().Get();
        if (Button* musicSwitch = settings ? settings->bSoundMusic.Get() : nullptr) {
            musicSwitch->OnClick().AddListener([this] { MusicSwitched(); }, this);
        }
    }
}

void GameSounds::OnDestroyed() {
    ISingleton<GameSounds>::OnDestroyed();
    // The reference is also empty when this script goes before its first frame, and there is then
    // no listener to remove.
    if (Game* game = listenedGame_.Get()) game->onStateChanged.RemoveListener(stateListener_);
}

void GameSounds::FightStarted() { SwitchMusic(fightMusic); }

void GameSounds::SwitchMusic(const std::string& clip) {
    // Noted before the early returns. If the fight starts with music off, wanted_ points to
    // fightMusic while playing_ stays unchanged, and switching music on then starts the fight
    // music.
    wanted_ = &clip;
    if (playing_ == &clip) return;
    SoundManager* sounds = KitSounds();
    if (sounds == nullptr || !sounds->CanMusic()) return;
    playing_ = &clip;
    sounds->PlayMusic(clip, musicVolume);
}

void GameSounds::MusicSwitched() {
    // The settings store the switch in their own listener of the same press, which may run
    // after this one; the music follows on a later frame, in real time (ads stop game time).
    InvokeCallback(0, [this] {
        if (wanted_ != nullptr) SwitchMusic(*wanted_);
    }, true);
}

void GameSounds::OnStateChanged(States state) {
    SoundManager* sounds = KitSounds();
    VibrationManager* vibrations = KitVibrations();
    switch (state) {
        case States::Playing:
            if (sounds) sounds->PlayEffect(startEffect);
            break;
        case States::Win:
            if (sounds) sounds->PlayEffect(winEffect);
            if (vibrations) vibrations->Success(kEndBuzzDelta, "");
            break;
        case States::Lose:
            if (sounds) sounds->PlayEffect(loseEffect);
            if (vibrations) vibrations->Failure(kEndBuzzDelta, "");
            break;
        // Ends the fight music; a theme that is already playing goes on without a restart.
        case States::Home: SwitchMusic(music); break;
        case States::None: break;
    }
}

}  // namespace evo
