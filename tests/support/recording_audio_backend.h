#pragma once
// RecordingAudioBackend: a silent sound device that remembers the resource path
// of every clip it was asked to start, so a test can tell what was heard.

#include <set>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace evo::test {

class RecordingAudioBackend : public AudioBackend {
public:
    // The clips started so far ("Sounds/Effects/Gem"), each once.
    const std::set<std::string>& Heard() const { return heard_; }

    VoiceId CreateVoice() override { return ++lastVoice_; }
    void DestroyVoice(VoiceId) override {}
    void Start(VoiceId, const AudioClip& clip, float, bool) override { heard_.insert(clip.Path()); }
    void Stop(VoiceId) override {}
    void Update(VoiceId, float, float, bool) override {}
    void SetSuspended(bool) override {}

private:
    VoiceId lastVoice_ = 0;
    std::set<std::string> heard_;
};

}  // namespace evo::test
