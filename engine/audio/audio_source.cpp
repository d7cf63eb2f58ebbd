/*
 * Holds the playback state of one main voice and a fixed set of one-shot voices, leaving the
 * backend to the audio system. Playing, stopping and seeking only edit these voices; a changed
 * serial is what tells the system to start a sound again. Advance then moves the playing voices on
 * and ends those that run out. A single pause flag covers them all.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"

namespace evo {

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again must not interrupt it.
    if (clip == clip_) return;
    clip_ = clip;
    main_.playing = false;
    main_.time = 0;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::SetMinDistance(float distance) { minDistance_ = std::max(distance, 0.0f); }
void AudioSource::SetMaxDistance(float distance) { maxDistance_ = std::max(distance, 0.0f); }

void AudioSource::Start(AudioVoice& voice, Ref<AudioClip> clip, float volumeScale) {
    voice.clip = clip;
    voice.time = 0;
    voice.volumeScale = volumeScale;
    // A null clip leaves the voice silent, so Play on a source without a clip is harmless.
    voice.playing = clip != nullptr;
    ++voice.serial;
}

void AudioSource::Play() {
    Start(main_, clip_, 1);
    paused_ = false;
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (clip == nullptr) return;
    // Takes the first free slot, otherwise the one with the most seconds played: times 0.2, 0.9,
    // 0.5 and 0.1 give up the second. On a tie the earlier slot goes.
    AudioVoice* slot = &oneShots_.front();
    for (AudioVoice& v : oneShots_) {
        if (!v.playing) {
            slot = &v;
            break;
        }
        if (v.time > slot->time) slot = &v;
    }
    Start(*slot, clip, volumeScale);
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    main_.playing = false;
    main_.time = 0;
    for (AudioVoice& v : oneShots_) v.playing = false;
    // Without this, a one-shot played after Pause and Stop would stay held.
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    if (main_.playing) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const AudioVoice& v) { return v.playing; });
}

void AudioSource::SetTime(float seconds) {
    // The limit comes from the voice's clip, which is set by Play; before the first Play the time
    // is clamped to 0.
    const AudioClip* clip = main_.clip.Get();
    main_.time = std::clamp(seconds, 0.0f, clip ? clip->Length() : 0.0f);
    // Makes the next Sync restart the backend voice at the new offset.
    ++main_.serial;
}

float AudioSource::GainAt(float distance) const {
    if (mute_) return 0;
    const float fade = RolloffGain(rolloffMode_, distance, minDistance_, maxDistance_);
    // Volume 0.8, blend 0.5 and fade 0.5 give 0.8 * (0.5 + 0.25) = 0.6.
    return volume_ * (1 - spatialBlend_ + spatialBlend_ * fade);
}

void AudioSource::Advance(float realDelta) {
    if (paused_) return;
    const float step = realDelta * pitch_;
    auto advance = [step](AudioVoice& v, bool loop) {
        if (!v.playing) return;
        const AudioClip* clip = v.clip.Get();
        // A clip that is gone counts as length 0, so its voice ends here even when looping, and
        // fmod never gets a zero divisor.
        const float length = clip ? clip->Length() : 0;
        v.time += step;
        if (v.time < length) return;
        if (loop && length > 0) {
            // Keeps the overshoot: 2.2 s into a 2 s loop becomes 0.2. The serial stays as it is,
            // so wrapping does not restart the backend voice.
            v.time = std::fmod(v.time, length);
        } else {
            v.playing = false;
            v.time = 0;
        }
    };
    advance(main_, loop_);
    for (AudioVoice& v : oneShots_) advance(v, false);
}

void AudioSource::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("clip", clip_);
    r.Field("volume", volume_);
    r.Field("pitch", pitch_);
    r.Field("loop", loop_);
    r.Field("playOnAwake", playOnAwake_);
    r.Field("mute", mute_);
    r.Field("spatialBlend", spatialBlend_);
    r.Field("minDistance", minDistance_);
    r.Field("maxDistance", maxDistance_);
    r.Field("rolloffMode", rolloffMode_);
}

void AudioSource::OnEnable() {
    if (auto* system = GetScene().FindSystem<AudioSystem>()) system->Add(*this);
    if (playOnAwake_ && clip_ != nullptr) Play();
}

void AudioSource::OnDisable() {
    // Clears the playing state, so enabling the source again does not resume old sounds.
    Stop();
    if (auto* system = GetScene().FindSystem<AudioSystem>()) system->Remove(*this);
}

}  // namespace evo
