#pragma once
// AudioSystem: the sound model's part in the frame. After the updates it mirrors
// every live source to the backend (start, stop, gain with distance fading,
// pitch, pause) and then advances their playback by the frame's real time.
// Sources and listeners join when they become live, so add the system before
// building the scene. Steady frames allocate nothing.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_system.h"

namespace evo {

class AudioSystem : public SceneSystem {
public:
    // Plays through `backend`; a NullAudioBackend when none is given.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);

    AudioBackend& Backend() { return *backend_; }
    const std::vector<Ref<AudioSource>>& Sources() const { return sources_; }

    void OnAfterUpdate(Scene& scene) override;
    void OnPause(Scene& scene, bool paused) override;
    // The application is quitting: the sound device goes now (silence takes its
    // place), so it closes whether or not the scene is torn down after.
    void OnQuit(Scene& scene) override;

    // Called by sources and listeners as they become live or stop being live.
    void Add(AudioSource& source) { sources_.push_back(&source); }
    void Remove(AudioSource& source);
    void AddListener(AudioListener& listener) { listeners_.push_back(&listener); }
    void RemoveListener(AudioListener& listener) { std::erase(listeners_, &listener); }

private:
    void Sync(AudioVoice& voice, float gain, float pitch, bool loop, bool paused);
    void Release(AudioVoice& voice);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
};

}  // namespace evo
