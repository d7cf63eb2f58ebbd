/*
 * Plays sound effects and one music track through audio sources it creates on child objects. The
 * PlayEffect overloads pack their arguments into a SoundEffectSetup and meet in _PlayEffect, which
 * checks the settings, finds the clip, applies a waiting time per key and reuses that key's
 * player. Music has a single looping player, made the first time music is allowed, and the wanted
 * song and volume are remembered apart from it. OnCreate must run first, because it creates the
 * resource object whose maps the play methods read.
 */
#include "kit/sound/sound_manager.h"

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/data/sound_resources_manager.h"

namespace evo {

void SoundManager::OnCreate() {
    BaseManager::OnCreate();
    SceneObject& holder = GetScene().CreateObject("SoundResourcesManager", &Owner());
    // The loop below reads the clip map straight away, so the component must have loaded its clips
    // by the time AddComponent returns.
    _rc = &holder.AddComponent<SoundResourcesManager>();
    // A player made at a clip's first play would allocate in the middle of a level.
    for (const auto& clip : _rc->effects) NewEffectElement(clip.first);
}

void SoundManager::PlayEffect(const std::string& song, float volume, std::string_view key, float delta) {
    // Members not set here, such as pitch, loop and the spatial parent, keep the defaults of the
    // struct.
    SoundEffectSetup setup;
    setup.volume = volume;
    setup.key = std::string(key);
    setup.delta = delta;
    _PlayEffect(song, setup);
}

void SoundManager::PlayEffect(const std::string& song, float volume, float pitch, std::string_view key, float delta) {
    SoundEffectSetup setup;
    setup.volume = volume;
    setup.pitch = pitch;
    setup.key = std::string(key);
    setup.delta = delta;
    _PlayEffect(song, setup);
}

void SoundManager::PlayEffect(const std::string& song, float volume, float pitch, bool loop, std::string_view key,
                              float delta) {
    SoundEffectSetup setup;
    setup.volume = volume;
    setup.pitch = pitch;
    setup.loop = loop;
    setup.key = std::string(key);
    setup.delta = delta;
    _PlayEffect(song, setup);
}

void SoundManager::PlayEffect(const std::string& song, float volume, float pitch, Ref<Transform> spacialParent,
                              float spacialMaxDistance, bool loop, std::string_view key, float delta) {
    SoundEffectSetup setup;
    setup.volume = volume;
    setup.pitch = pitch;
    setup.spacialParent = spacialParent;
    setup.spacialMaxDistance = spacialMaxDistance;
    setup.loop = loop;
    setup.key = std::string(key);
    setup.delta = delta;
    _PlayEffect(song, setup);
}

void SoundManager::PlayEffect(const std::string& song, const SoundEffectSetup& setup) { _PlayEffect(song, setup); }

void SoundManager::_PlayEffect(const std::string& song, const SoundEffectSetup& setup) {
    // Both the kit's configuration and the player's own setting must allow effects. The test comes
    // before the lookup, so a missing clip is not logged while effects are off.
    if (!QZMANAGER->Config().SoundEffect || !QZMANAGER->dataManager()->GetSoundEffect()) return;
    const auto clip = _rc->effects.find(song);
    if (clip == _rc->effects.end()) {
        Log::Error("[SOUNDMANAGER] EFFECT NOT FOUND " + song);
        return;
    }
    // Song "coin" with key "2" gives "coin2", which has its own player and waiting time. An empty
    // key gives the bare clip name, the entry OnCreate prepared.
    const std::string effectKey = song + setup.key;
    const double now = GetScene().Clock().Time();
    auto element = _effects.find(effectKey);
    // With a delta of 0.03, a play at 10.00 sets the time to 10.03: a call at 10.02 is dropped and
    // one at 10.05 plays. A dropped call does not extend the wait.
    if (element != _effects.end() && now < element->second.time) return;
    // The reference is tested as well as the entry, because a player moved under a spatial parent
    // can be gone while its entry remains.
    SoundElement& sound =
        element == _effects.end() || !element->second.audioSource ? NewEffectElement(effectKey) : element->second;
    sound.time = now + setup.delta;
    AudioSource& player = *sound.audioSource;
    player.SetVolume(setup.volume);
    player.SetPitch(setup.pitch);
    if (setup.spacialParent) {
        // The player moves under the target and sits at its origin, so the sound follows that
        // object.
        player.Owner().SetParent(&setup.spacialParent->Owner(), false);
        player.GetTransform().SetLocalPosition(Vec3(0));
        player.SetMaxDistance(setup.spacialMaxDistance);
        player.SetSpatialBlend(1);
        player.SetRolloffMode(AudioRolloffMode::Linear);
    }
    if (setup.loop) {
        // The loop flag set here is what LoopingEffect tests before a pause or resume.
        player.SetClip(clip->second);
        player.SetLoop(true);
        player.Play();
    } else {
        player.PlayOneShot(clip->second);
    }
}

// Matches the whole effect key, so a sound started with a key is found only by song and key
// joined, such as "coin2". Returns null after logging, and the callers then do nothing.
AudioSource* SoundManager::LoopingEffect(const std::string& song) {
    const auto it = _effects.find(song);
    AudioSource* player = it != _effects.end() ? it->second.audioSource.Get() : nullptr;
    if (player == nullptr || !player->Loop()) {
        Log::Error("[SOUNDMANAGER] EFFECT NOT FOUND OR NOT LOOPING " + song);
        return nullptr;
    }
    return player;
}

void SoundManager::PauseEffect(const std::string& song) {
    if (AudioSource* player = LoopingEffect(song)) player->Pause();
}

void SoundManager::UnPauseEffect(const std::string& song) {
    if (AudioSource* player = LoopingEffect(song)) player->UnPause();
}

// Unlike LoopingEffect, this does not ask for a looping player. It also finds the players OnCreate
// prepared, even if they have not played yet.
Ref<AudioSource> SoundManager::GetEffectAudioSource(const std::string& song) {
    const auto it = _effects.find(song);
    if (it == _effects.end() || !it->second.audioSource) {
        Log::Error("[SOUNDMANAGER] EFFECT NOT FOUND " + song);
        return nullptr;
    }
    return it->second.audioSource;
}

bool SoundManager::CanMusic() const {
    return QZMANAGER->Config().SoundMusic && QZMANAGER->dataManager()->GetSoundMusic();
}

void SoundManager::PlayMusic(const std::string& song, float volume) {
    // Remembered while music is off, so switching it on later plays this song.
    wantedMusic_ = song;
    wantedMusicVolume_ = volume;
    if (!CanMusic()) return;
    // Made only once music is allowed and then reused, so a new song replaces the clip on the same
    // player.
    if (!_audioSourceMusics) {
        _audioSourceMusics = NewPlayer("AudioSourceMusics");
        _audioSourceMusics->SetLoop(true);
    }
    const auto clip = _rc->musics.find(song);
    if (clip == _rc->musics.end()) {
        Log::Error("[SOUNDMANAGER] MUSIC NOT FOUND " + song);
        return;
    }
    _audioSourceMusics->SetClip(clip->second);
    _audioSourceMusics->SetVolume(volume);
    _audioSourceMusics->Play();
}

void SoundManager::PauseMusic() {
    if (_audioSourceMusics) _audioSourceMusics->Pause();
}

void SoundManager::UnPauseMusic() {
    // The setting is checked again, so a game that resumes after a pause does not bring music back
    // while it is switched off.
    if (_audioSourceMusics && CanMusic()) _audioSourceMusics->UnPause();
}

void SoundManager::StopMusic() {
    // Forgetting the song keeps CheckStartStopMusic from starting it later when no player exists
    // yet.
    wantedMusic_.clear();
    if (_audioSourceMusics) _audioSourceMusics->SetClip(nullptr);
}

void SoundManager::CheckStartStopMusic() {
    if (!_audioSourceMusics) {
        // The launch started with music off: the first switch-on starts the song.
        if (!wantedMusic_.empty() && CanMusic()) PlayMusic(wantedMusic_, wantedMusicVolume_);
        return;
    }
    // Once the player exists, the switch pauses and resumes it and does not set the clip again.
    if (QZMANAGER->dataManager()->GetSoundMusic()) {
        _audioSourceMusics->UnPause();
    } else {
        _audioSourceMusics->Pause();
    }
}

// Assigning over an existing entry replaces one whose player is gone. The time of 0 lets a
// prepared key play at its first request.
SoundElement& SoundManager::NewEffectElement(const std::string& effectKey) {
    return _effects.insert_or_assign(effectKey, SoundElement{NewPlayer("AudioSourceEffects-" + effectKey), 0})
        .first->second;
}

Ref<AudioSource> SoundManager::NewPlayer(std::string name) {
    SceneObject& object = GetScene().CreateObject(std::move(name), &Owner());
    AudioSource& player = object.AddComponent<AudioSource>();
    // Switched off so that players prepared in advance wait for an explicit play call.
    player.SetPlayOnAwake(false);
    return player;
}

}  // namespace evo
