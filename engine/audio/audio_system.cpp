/*
 * Reconciles the voices of each source with the backend once a frame. Sync creates a backend voice
 * on first need, starts it when the serial has moved on, and updates it; Release gives it back. A
 * stopped voice keeps its id for the next sound until its source is removed. Sync runs before
 * Advance, so a new sound starts at its set offset and not one frame in.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/scene.h"

namespace evo {

namespace {

// Nothing plays on either side: nothing to mirror or advance (most of a
// game's players wait for their next sound most of the time).
bool Idle(AudioSource& source) {
    // Both flags matter: a voice that has just ended is still playing in the backend and needs one
    // more Sync to be stopped there.
    auto idle = [](const AudioVoice& v) { return !v.playing && !v.backendPlaying; };
    const auto& oneShots = source.OneShotVoices();
    return idle(source.MainVoice()) && std::all_of(oneShots.begin(), oneShots.end(), idle);
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

void AudioSystem::Remove(AudioSource& source) {
    // The ids live in the source's voices, so they must be given back before the source is
    // forgotten.
    Release(source.MainVoice());
    for (AudioVoice& v : source.OneShotVoices()) Release(v);
    std::erase(sources_, &source);
}

void AudioSystem::Release(AudioVoice& voice) {
    // Id 0 holds nothing, which also makes a second Release do nothing.
    if (voice.backendVoice == 0) return;
    if (voice.backendPlaying) backend_->Stop(voice.backendVoice);
    backend_->DestroyVoice(voice.backendVoice);
    voice.backendVoice = 0;
    voice.backendPlaying = false;
}

void AudioSystem::Sync(AudioVoice& voice, float gain, float pitch, bool loop, bool paused) {
    const AudioClip* clip = voice.clip.Get();
    if (!voice.playing || clip == nullptr) {
        if (voice.backendPlaying) backend_->Stop(voice.backendVoice);
        voice.backendPlaying = false;
        return;
    }
    if (voice.backendVoice == 0) voice.backendVoice = backend_->CreateVoice();
    // Out of device voices: this sound stays silent and is tried again next frame.
    if (voice.backendVoice == 0) return;
    // The serial catches a restart between frames: backendPlaying is still true, but 4 against a
    // mirrored 3 starts the clip again from voice.time.
    if (!voice.backendPlaying || voice.backendSerial != voice.serial) {
        backend_->Start(voice.backendVoice, *clip, voice.time, loop);
        voice.backendSerial = voice.serial;
        voice.backendPlaying = true;
    }
    backend_->Update(voice.backendVoice, gain * voice.volumeScale, pitch, paused);
}

void AudioSystem::OnAfterUpdate(Scene& scene) {
    const AudioListener* listener = nullptr;
    for (const Ref<AudioListener>& l : listeners_) {
        // The assignment leaves listener null when no reference resolves, which selects distance 0
        // below.
        if ((listener = l.Get())) break;
    }
    const float dt = scene.Clock().UnscaledDeltaTime();
    for (const Ref<AudioSource>& s : sources_) {
        AudioSource* source = s.Get();
        if (!source || Idle(*source)) continue;
        // Without a listener every sound plays as if at the listener.
        const float distance =
            listener ? glm::distance(listener->GetTransform().Position(), source->GetTransform().Position()) : 0;
        const float gain = source->GainAt(distance);
        Sync(source->MainVoice(), gain, source->Pitch(), source->Loop(), source->IsPaused());
        for (AudioVoice& v : source->OneShotVoices()) Sync(v, gain, source->Pitch(), false, source->IsPaused());
        source->Advance(dt);
    }
}

void AudioSystem::OnPause(Scene&, bool paused) { backend_->SetSuspended(paused); }

// Voices still carry ids from the replaced backend; the null one ignores whatever id it is given,
// so later Sync and Release calls have no effect on a device.
void AudioSystem::OnQuit(Scene&) { backend_ = std::make_unique<NullAudioBackend>(); }

}  // namespace evo
