#pragma once
// AudioSource: a sound player on a scene object. It plays its clip (Play), and
// fire-and-forget clips over it (PlayOneShot, a few at a time). Playback time
// advances with the frame's real time times the pitch, so a paused game
// (time scale 0) does not stop the music; a clip that does not loop stops at its
// end. The audio system advances every live source and mirrors it to the
// backend. A source that stops being live stops playing.
//
// The gain heard is volume x (1 - spatialBlend + spatialBlend x roll-off at the
// listener's distance); a muted source is silent.

#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_rolloff.h"
#include "engine/core/component.h"

namespace evo {

// One playing sound of a source, as the audio system mirrors it.
struct AudioVoice {
    Ref<AudioClip> clip;
    float time = 0;
    float volumeScale = 1;
    bool playing = false;
    // Bumped at every (re)start so the backend knows to start again.
    std::uint32_t serial = 0;
    // The backend's side: its voice id (0 none), the serial it started and whether it plays.
    std::uint32_t backendVoice = 0;
    std::uint32_t backendSerial = 0;
    bool backendPlaying = false;
};

class AudioSource : public Behaviour {
    EVO_TYPE(AudioSource)

public:
    // How many one-shots may sound at once; a new one replaces the one furthest along.
    static constexpr std::size_t kMaxOneShots = 4;

    Ref<AudioClip> Clip() const { return clip_; }
    // A different clip stops what the source was playing (no clip: silence).
    void SetClip(Ref<AudioClip> clip);
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // Playback rate, clamped to 0..3.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // 0 plays flat (no fading with distance), 1 fully positional; clamped to 0..1.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    AudioRolloffMode RolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }

    // Plays the clip from its start (restarting it if it was playing); unpauses.
    void Play();
    // Plays `clip` once over whatever plays, at volume x `volumeScale`; no clip does nothing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    // Holds everything this source plays until UnPause.
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();
    // Whether something plays and the source is not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the clip.
    float Time() const { return main_.time; }
    // Moves the clip's playback to `seconds` (clamped to its length).
    void SetTime(float seconds);

    // The gain 0..1 heard `distance` from the listener (distance ignored when flat).
    float GainAt(float distance) const;
    // Advances playback by `realDelta` seconds (called by the audio system).
    void Advance(float realDelta);
    // The clip's voice and the one-shot voices, for the audio system.
    AudioVoice& MainVoice() { return main_; }
    std::array<AudioVoice, kMaxOneShots>& OneShotVoices() { return oneShots_; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Start(AudioVoice& voice, Ref<AudioClip> clip, float volumeScale);

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 100;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    AudioVoice main_;
    std::array<AudioVoice, kMaxOneShots> oneShots_;
    bool paused_ = false;
};

}  // namespace evo
