#pragma once
// OpenAlAudioBackend: sound on the desktop through the system's OpenAL. One
// OpenAL source per voice and one buffer per clip, made on first play and freed
// once the clip is gone. Gains arrive already faded by distance, so sources are
// placed at the listener.

#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_backend.h"
#include "engine/core/object.h"

namespace evo {

class OpenAlAudioBackend : public AudioBackend {
public:
    // The backend on the device named `device` (the system's default when null);
    // when it cannot be opened, a NullAudioBackend and one warning.
    static std::unique_ptr<AudioBackend> Create(const char* device = nullptr);
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Start(VoiceId voice, const AudioClip& clip, float offset, bool loop) override;
    void Stop(VoiceId voice) override;
    void Update(VoiceId voice, float gain, float pitch, bool paused) override;
    void SetSuspended(bool suspended) override;

private:
    struct Voice {
        ALuint source = 0;
        bool inUse = false;
        // Playing when the application was suspended, to resume with it.
        bool resumeWithApp = false;
    };
    struct Buffer {
        ObjectHandle clip;
        ALuint buffer = 0;
    };

    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context);
    Voice* Find(VoiceId voice);
    ALuint BufferFor(const AudioClip& clip);
    // Frees the buffers of clips that no longer exist (detaching them from voices first).
    void FreeDeadBuffers();

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Voice> voices_;
    std::vector<Buffer> buffers_;
    bool suspended_ = false;
};

}  // namespace evo
