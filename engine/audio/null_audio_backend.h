#pragma once
// NullAudioBackend: plays nothing (headless runs, machines without a sound device).

#include "engine/audio/audio_backend.h"

namespace evo {

class NullAudioBackend : public AudioBackend {
public:
    VoiceId CreateVoice() override { return ++lastVoice_; }
    void DestroyVoice(VoiceId) override {}
    void Start(VoiceId, const AudioClip&, float, bool) override {}
    void Stop(VoiceId) override {}
    void Update(VoiceId, float, float, bool) override {}
    void SetSuspended(bool) override {}

private:
    VoiceId lastVoice_ = 0;
};

}  // namespace evo
