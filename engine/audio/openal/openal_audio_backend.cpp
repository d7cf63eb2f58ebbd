/*
 * Plays clips through OpenAL sources addressed by integer ids, where an id is a slot's index in
 * voices_ plus one and 0 means no voice. Methods that take an id go through Find, so an unknown or
 * destroyed id is ignored. Start attaches the buffer that BufferFor caches for the clip, and
 * Update then steers the running source. While suspended_ is set, both hold playback back until
 * SetSuspended(false) plays the voices marked resumeWithApp.
 */
#include "engine/audio/openal/openal_audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

ALenum FormatOf(const AudioClip& clip) {
    if (clip.Channels() == 2) return clip.BitsPerSample() == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    return clip.BitsPerSample() == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenAlAudioBackend::Create(const char* deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    // A step runs only if the one before it succeeded. On failure whatever was opened is undone,
    // context before device, because OpenAL does not close a device that still has a context.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        Log::Warning("Audio: no sound device could be opened; playing silently");
        return std::make_unique<NullAudioBackend>();
    }
    return std::unique_ptr<AudioBackend>(new OpenAlAudioBackend(device, context));
}

OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    // Sources go first, since OpenAL refuses to delete a buffer still attached to one. The context
    // is then released before it is destroyed, and the device closes last.
    for (Voice& v : voices_) {
        if (v.inUse) alDeleteSources(1, &v.source);
    }
    for (Buffer& b : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceId voice) {
    // With three slots, ids 1 to 3 are in range and map to indices 0 to 2.
    if (voice == 0 || voice > voices_.size()) return nullptr;
    Voice& v = voices_[voice - 1];
    return v.inUse ? &v : nullptr;
}

AudioBackend::VoiceId OpenAlAudioBackend::CreateVoice() {
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Distance fading is already in the gain: keep the source on the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    // A freed slot is taken before the vector grows, so an id can come back: after voice 1 of two
    // is destroyed, the next voice is 1 again.
    auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
    if (slot == voices_.end()) slot = voices_.insert(voices_.end(), Voice{});
    *slot = {source, true, false};
    return static_cast<VoiceId>(slot - voices_.begin() + 1);
}

void OpenAlAudioBackend::DestroyVoice(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    alSourceStop(v->source);
    alDeleteSources(1, &v->source);
    *v = {};
}

ALuint OpenAlAudioBackend::BufferFor(const AudioClip& clip) {
    for (const Buffer& b : buffers_) {
        if (b.clip == clip.Handle()) return b.buffer;
    }
    FreeDeadBuffers();
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto data = clip.Data();
    alBufferData(buffer, FormatOf(clip), data.data(), static_cast<ALsizei>(data.size()), clip.Frequency());
    // A failed upload is not recorded in buffers_, so the next Start of this clip tries again.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Warning("Audio: clip '" + clip.Name() + "' could not be loaded into the device");
        return 0;
    }
    buffers_.push_back({clip.Handle(), buffer});
    return buffer;
}

void OpenAlAudioBackend::FreeDeadBuffers() {
    std::erase_if(buffers_, [&](const Buffer& b) {
        if (ObjectRegistry::Get().Resolve(b.clip)) return false;
        for (Voice& v : voices_) {
            ALint attached = 0;
            if (!v.inUse) continue;
            alGetSourcei(v.source, AL_BUFFER, &attached);
            if (static_cast<ALuint>(attached) != b.buffer) continue;
            // A source must be stopped before its buffer can change, and detached before the
            // buffer can be deleted.
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
        }
        alDeleteBuffers(1, &b.buffer);
        return true;
    });
}

void OpenAlAudioBackend::Start(VoiceId voice, const AudioClip& clip, float offset, bool loop) {
    Voice* v = Find(voice);
    if (!v) return;
    // Stopping comes first because OpenAL rejects a new AL_BUFFER on a playing or paused source.
    alSourceStop(v->source);
    const ALuint buffer = BufferFor(clip);
    if (buffer == 0) return;
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(v->source, AL_SEC_OFFSET, offset);
    if (suspended_) {
        v->resumeWithApp = true;
    } else {
        alSourcePlay(v->source);
    }
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        alSourceStop(v->source);
        v->resumeWithApp = false;
    }
}

void OpenAlAudioBackend::Update(VoiceId voice, float gain, float pitch, bool paused) {
    Voice* v = Find(voice);
    if (!v) return;
    alSourcef(v->source, AL_GAIN, gain);
    // The device rejects a pitch of 0: a stopped rate is a pause.
    const bool hold = paused || pitch <= 0;
    if (pitch > 0) alSourcef(v->source, AL_PITCH, pitch);
    // Gain and pitch still go through while suspended, but playing here could restart a source
    // that SetSuspended paused.
    if (suspended_) return;
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // A finished source is AL_STOPPED and matches neither test, so Update does not replay a clip
    // that has ended.
    if (hold && state == AL_PLAYING) alSourcePause(v->source);
    if (!hold && state == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlAudioBackend::SetSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    for (Voice& v : voices_) {
        if (!v.inUse) continue;
        if (suspended) {
            ALint state = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            // A voice that Update had already paused is not AL_PLAYING, so it stays paused when
            // the application returns.
            v.resumeWithApp = state == AL_PLAYING;
            if (v.resumeWithApp) alSourcePause(v.source);
        } else if (v.resumeWithApp) {
            alSourcePlay(v.source);
            v.resumeWithApp = false;
        }
    }
}

}  // namespace evo
