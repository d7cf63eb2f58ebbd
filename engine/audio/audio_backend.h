#pragma once
// AudioBackend: what actually makes sound. The audio system drives it with
// voices: one per playing sound of a source, started at an offset, updated with
// a gain and pitch each frame, stopped and destroyed.

#include <cstdint>

namespace evo {

class AudioClip;

class AudioBackend {
public:
    // A voice id; 0 is none.
    using VoiceId = std::uint32_t;

    virtual ~AudioBackend() = default;
    // A new silent voice, or 0 when the device has no more.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    // Plays `clip` on `voice` from `offset` seconds, looping or once.
    virtual void Start(VoiceId voice, const AudioClip& clip, float offset, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // This frame's gain (0..1), pitch and paused flag of a started voice.
    virtual void Update(VoiceId voice, float gain, float pitch, bool paused) = 0;
    // The application went to the background (true) or came back.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace evo
