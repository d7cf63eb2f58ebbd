#pragma once
// SoundManager: plays named sound effects and one looping music track from the
// clips the sound resources load, when the configuration offers them and the
// player has them on. An effect key (clip name + caller key) cannot restart
// within its `delta`; each key keeps its own player. Every clip's player
// under its bare name is made with the manager, so playing one allocates nothing.

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "kit/core/base_manager.h"
#include "kit/sound/sound_effect_setup.h"
#include "kit/sound/sound_element.h"

namespace evo {

class SoundResourcesManager;

class SoundManager : public BaseManager {
    EVO_TYPE(SoundManager)

public:
    void PlayEffect(const std::string& song, float volume = 1, std::string_view key = {}, float delta = 0.03f);
    void PlayEffect(const std::string& song, float volume, float pitch, std::string_view key, float delta);
    void PlayEffect(const std::string& song, float volume, float pitch, bool loop, std::string_view key, float delta);
    void PlayEffect(const std::string& song, float volume, float pitch, Ref<Transform> spacialParent,
                    float spacialMaxDistance, bool loop, std::string_view key, float delta);
    // Plays `song` as `setup` describes.
    void PlayEffect(const std::string& song, const SoundEffectSetup& setup);
    // Pauses or resumes the looping effect played under `song` with an empty key.
    void PauseEffect(const std::string& song);
    void UnPauseEffect(const std::string& song);
    // The player of the effect key `song`, or empty (logged).
    Ref<AudioSource> GetEffectAudioSource(const std::string& song);

    // The configuration offers music and the player has it on.
    bool CanMusic() const;
    // Plays the music clip `song` in a loop when music is allowed; the song is
    // kept for a later switch-on otherwise.
    void PlayMusic(const std::string& song, float volume = 1);
    void PauseMusic();
    // Resumes the music when it is allowed.
    void UnPauseMusic();
    // Takes the clip off the music player.
    void StopMusic();
    // Resumes or pauses the music after the stored music setting; starts the
    // kept song when no music has played yet this launch.
    void CheckStartStopMusic();

    // The clip resources this manager plays from.
    Ref<SoundResourcesManager> Resources() const { return _rc; }

    // Creates the sound resources on a child object.
    void OnCreate() override;

private:
    void _PlayEffect(const std::string& song, const SoundEffectSetup& setup);
    // Whether the effect element under `song` exists and loops (logged otherwise).
    AudioSource* LoopingEffect(const std::string& song);
    // The element of `effectKey` with a new player (replacing one whose player is gone).
    SoundElement& NewEffectElement(const std::string& effectKey);
    Ref<AudioSource> NewPlayer(std::string name);

    Ref<AudioSource> _audioSourceMusics;
    // The song last asked for (empty after StopMusic), and its volume.
    std::string wantedMusic_;
    float wantedMusicVolume_ = 1;
    std::map<std::string, SoundElement, std::less<>> _effects;
    Ref<SoundResourcesManager> _rc;
};

}  // namespace evo
