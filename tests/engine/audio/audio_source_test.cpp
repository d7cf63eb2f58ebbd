// Sound players stepped by the frame and mirrored to a recording backend.
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "wav_bytes.h"

namespace evo {
namespace {

// Exact in binary, so times add up without rounding: the fixture's clip of 0.25 s lasts 4 frames
// and its shot of 0.125 s lasts 2.
constexpr float kFrame = 1 / 16.f;

// Keeps what the system told each voice.
class RecordingBackend : public AudioBackend {
public:
    // The last values the system sent for one voice. The clip is borrowed and may be freed before
    // the record is.
    struct Voice {
        const AudioClip* clip = nullptr;
        float offset = 0;
        bool loop = false;
        bool playing = false;
        float gain = 0;
        float pitch = 0;
        bool paused = false;
        // Tells a voice that kept going from one that was started again.
        int starts = 0;
    };

    // Ids count up from 1 and are not reused, so 0 is never handed out and an old id cannot match
    // a newer voice.
    VoiceId CreateVoice() override {
        voices[++last] = {};
        return last;
    }
    void DestroyVoice(VoiceId voice) override { voices.erase(voice); }
    // An unknown id makes at() throw, so a call for a destroyed voice fails the test instead of
    // creating a record.
    void Start(VoiceId voice, const AudioClip& clip, float offset, bool loop) override {
        Voice& v = voices.at(voice);
        v.clip = &clip;
        v.offset = offset;
        v.loop = loop;
        v.playing = true;
        ++v.starts;
    }
    // Keeps the record, so a test can still read what the voice last played.
    void Stop(VoiceId voice) override { voices.at(voice).playing = false; }
    void Update(VoiceId voice, float gain, float pitch, bool paused) override {
        Voice& v = voices.at(voice);
        v.gain = gain;
        v.pitch = pitch;
        v.paused = paused;
    }
    void SetSuspended(bool s) override { suspended = s; }

    // A paused voice still counts, because pausing sets its own flag and leaves playing alone.
    int Playing() const {
        int n = 0;
        for (const auto& [id, v] : voices) n += v.playing ? 1 : 0;
        return n;
    }

    std::map<VoiceId, Voice> voices;
    VoiceId last = 0;
    bool suspended = false;
};

// A clip of `seconds` at 16 kHz.
std::unique_ptr<AudioClip> MakeClip(float seconds) {
    // At this rate both clip lengths used by the fixture are whole numbers of frames, 4000 and
    // 2000, so the cast below cuts nothing off.
    const test::WavFormat format{1, 1, 16000, 16};
    return AudioClip::FromWav("Clip", test::Wav(format, test::Samples(format, static_cast<std::size_t>(seconds * 16000))));
}

class AudioSourcePlayback : public ::testing::Test {
protected:
    AudioSourcePlayback() {
        source.SetClip(clip.get());
        // Keeps the source silent until a test calls Play itself.
        source.SetPlayOnAwake(false);
    }
    void Run(float seconds) {
        // Ticks whole frames until the time is covered: 3 * kFrame runs at 0, 1 and 2 sixteenths,
        // so three ticks. The small slack keeps a rounding error from adding one more.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.Tick(kFrame);
    }
    // Throws if the source has no voice in the backend, so use it after a tick that followed Play
    // and before the voice is freed.
    RecordingBackend::Voice& MainVoice() { return backend.voices.at(source.MainVoice().backendVoice); }

    // The scene comes first because the two references below point into it. The clips are declared
    // later and so are freed before the source that uses them.
    Scene scene;
    // The system takes ownership of the backend, so its address is taken before the move. The
    // reference holds for as long as the system keeps that backend.
    RecordingBackend& backend = *[this] {
        auto owned = std::make_unique<RecordingBackend>();
        RecordingBackend* raw = owned.get();
        scene.AddSystem<AudioSystem>(std::move(owned));
        return raw;
    }();
    std::unique_ptr<AudioClip> clip = MakeClip(0.25f);
    std::unique_ptr<AudioClip> shot = MakeClip(0.125f);
    AudioSource& source = scene.CreateObject("AudioSourceEffects-Pop").AddComponent<AudioSource>();
};

TEST_F(AudioSourcePlayback, AClipPlayedOnceEndsAtItsLength) {
    source.Play();
    Run(3 * kFrame);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 3 * kFrame);
    EXPECT_EQ(MainVoice().clip, clip.get());
    EXPECT_TRUE(MainVoice().playing);
    // The fourth frame brings the time to 0.25 s, the whole clip.
    Run(kFrame);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    // The stop is looked for in the backend after one more tick.
    Run(kFrame);
    EXPECT_FALSE(MainVoice().playing);
    EXPECT_EQ(MainVoice().starts, 1);
}

TEST_F(AudioSourcePlayback, ALoopingClipWrapsAndGoesOn) {
    source.SetLoop(true);
    source.Play();
    // 18 frames are 1.125 s: four rounds of 0.25 s and 0.125 s into the fifth.
    Run(1 + 2 * kFrame);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 2 * kFrame);
    EXPECT_TRUE(MainVoice().loop);
    EXPECT_EQ(MainVoice().starts, 1) << "the device loops on its own";
}

TEST_F(AudioSourcePlayback, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
    source.Play();
    Run(2 * kFrame);
    source.Pause();
    // A full second, four times the clip's length, so a pause that let time run on would have
    // ended the sound.
    Run(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(MainVoice().paused);
    EXPECT_FLOAT_EQ(source.Time(), 2 * kFrame);
    source.UnPause();
    Run(kFrame);
    EXPECT_FALSE(MainVoice().paused);
    EXPECT_FLOAT_EQ(source.Time(), 3 * kFrame);
    // Going on must not start the voice again, or the sound would jump.
    EXPECT_EQ(MainVoice().starts, 1);
}

TEST_F(AudioSourcePlayback, PlayRestartsFromTheStart) {
    source.Play();
    Run(2 * kFrame);
    // Play on a source that is already playing goes back to 0 and starts the same voice a second
    // time.
    source.Play();
    Run(kFrame);
    EXPECT_EQ(MainVoice().starts, 2);
    EXPECT_EQ(MainVoice().offset, 0);
    EXPECT_FLOAT_EQ(source.Time(), kFrame);
}

// At pitch 2 each frame covers 0.125 s of the clip, so the second frame reaches the end.
TEST_F(AudioSourcePlayback, PitchScalesThePlaybackRate) {
    source.SetPitch(2);
    source.Play();
    Run(kFrame);
    EXPECT_FLOAT_EQ(source.Time(), 2 * kFrame);
    EXPECT_EQ(MainVoice().pitch, 2);
    Run(kFrame);
    EXPECT_FALSE(source.IsPlaying()) << "a quarter second clip at double rate lasts an eighth";
}

TEST_F(AudioSourcePlayback, PlaybackRunsOnRealTimeWhileTheGameIsFrozen) {
    // Scaled time stands still from here, so only real time can move the playback.
    scene.Clock().SetTimeScale(0);
    source.Play();
    Run(2 * kFrame);
    EXPECT_FLOAT_EQ(source.Time(), 2 * kFrame);
}

TEST_F(AudioSourcePlayback, OneShotsPlayOverTheClipWithoutTouchingIt) {
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(shot.get(), 0.5f);
    Run(kFrame);
    EXPECT_EQ(backend.Playing(), 2);
    EXPECT_EQ(source.Clip().Get(), clip.get());
    // The source's volume times the shot's own scale: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(backend.voices.at(source.OneShotVoices()[0].backendVoice).gain, 0.25f);
    // Stops the one-shot along with the clip.
    source.Stop();
    Run(kFrame);
    EXPECT_EQ(backend.Playing(), 0);

    source.PlayOneShot(shot.get());
    EXPECT_TRUE(source.IsPlaying()) << "a one-shot alone counts as playing";
    // Two frames are the 0.125 s of the shot.
    Run(2 * kFrame);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourcePlayback, AFullSetOfOneShotsReplacesTheOneFurthestAlong) {
    source.PlayOneShot(shot.get());
    // Puts the first shot one frame ahead of the others, which makes it the one to be replaced.
    Run(kFrame);
    for (std::size_t i = 1; i < AudioSource::kMaxOneShots; ++i) source.PlayOneShot(shot.get());
    // The set is full now. A different clip is used so that the slot it lands in can be told
    // apart.
    source.PlayOneShot(clip.get());
    EXPECT_EQ(source.OneShotVoices()[0].clip.Get(), clip.get());
    for (std::size_t i = 1; i < AudioSource::kMaxOneShots; ++i) EXPECT_EQ(source.OneShotVoices()[i].clip.Get(), shot.get());
    // A null one-shot must neither take a slot nor push out a running sound.
    source.PlayOneShot(nullptr);
    Run(kFrame);
    EXPECT_EQ(backend.Playing(), static_cast<int>(AudioSource::kMaxOneShots));
}

TEST_F(AudioSourcePlayback, ChangingOrClearingTheClipStopsIt) {
    source.Play();
    Run(kFrame);
    source.SetClip(nullptr);
    // The source stops at once; the backend is checked after the next tick.
    EXPECT_FALSE(source.IsPlaying());
    Run(kFrame);
    EXPECT_FALSE(MainVoice().playing);
    source.SetClip(shot.get());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourcePlayback, AFreedClipEndsItsSound) {
    source.Play();
    Run(kFrame);
    // The backend's record still holds the old address, so from here the test reads only its
    // playing flag.
    clip.reset();
    Run(kFrame);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(MainVoice().playing);
}

// Deactivating frees the backend voices at once, without a tick. Activating again plays by itself
// only because play on awake was switched on in between.
TEST_F(AudioSourcePlayback, PlayOnAwakePlaysWhenLiveAndDeactivationStopsAndFreesVoices) {
    source.Play();
    Run(kFrame);
    ASSERT_EQ(backend.voices.size(), 1u);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend.voices.empty());

    source.SetPlayOnAwake(true);
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourcePlayback, TheAppPausingSuspendsTheBackend) {
    // Reaches the backend directly, with no tick needed.
    scene.SetPaused(true);
    EXPECT_TRUE(backend.suspended);
    scene.SetPaused(false);
    EXPECT_FALSE(backend.suspended);
}

TEST_F(AudioSourcePlayback, PositionalGainFadesWithTheListenersDistance) {
    auto& listener = scene.CreateObject("Camera").AddComponent<AudioListener>();
    listener.GetTransform().SetPosition({0, 0, -5});
    source.SetVolume(0.8f);
    source.SetSpatialBlend(1);
    source.SetRolloffMode(AudioRolloffMode::Linear);
    source.SetMaxDistance(11);
    source.SetLoop(true);
    source.Play();
    Run(kFrame);
    // The listener is 5 away and the fade runs from 1 to 11, so the rolloff is (11 - 5) / (11 - 1)
    // = 0.6, times the volume.
    EXPECT_FLOAT_EQ(MainVoice().gain, 0.8f * 0.6f);

    source.SetSpatialBlend(0.5f);
    Run(kFrame);
    // Half blend lies midway between flat 1 and positional 0.6, which is 0.8.
    EXPECT_FLOAT_EQ(MainVoice().gain, 0.8f * 0.8f);

    source.SetMute(true);
    Run(kFrame);
    EXPECT_EQ(MainVoice().gain, 0);

    // Unmuted first, so that the gain seen next depends on the missing listener alone.
    source.SetMute(false);
    scene.Destroy(listener.Owner());
    Run(2 * kFrame);
    EXPECT_FLOAT_EQ(MainVoice().gain, 0.8f) << "without a listener every sound plays flat";
}

struct RolloffCase {
    const char* name;
    AudioRolloffMode mode;
    float distance, min, max, expected;
};

class AudioRolloff : public ::testing::TestWithParam<RolloffCase> {};

TEST_P(AudioRolloff, Gain) {
    const RolloffCase& c = GetParam();
    EXPECT_FLOAT_EQ(RolloffGain(c.mode, c.distance, c.min, c.max), c.expected);
}

// Linear falls from 1 at min to 0 at max: (10 - 5.5) / 9 = 0.5. A max below min turns it into a
// step at min. Logarithmic is min / distance, 1 / 4 = 0.25, and holds its value at max from there
// on, so 50 gives 1 / 10.
INSTANTIATE_TEST_SUITE_P(Cases, AudioRolloff,
                         ::testing::Values(RolloffCase{"LinearInsideMin", AudioRolloffMode::Linear, 0.5f, 1, 10, 1},
                                           RolloffCase{"LinearHalfway", AudioRolloffMode::Linear, 5.5f, 1, 10, 0.5f},
                                           RolloffCase{"LinearAtMax", AudioRolloffMode::Linear, 10, 1, 10, 0},
                                           RolloffCase{"LinearPastMax", AudioRolloffMode::Linear, 30, 1, 10, 0},
                                           RolloffCase{"LinearMaxBelowMinInside", AudioRolloffMode::Linear, 3, 5, 2, 1},
                                           RolloffCase{"LinearMaxBelowMinOutside", AudioRolloffMode::Linear, 6, 5, 2, 0},
                                           RolloffCase{"LogInverseDistance", AudioRolloffMode::Logarithmic, 4, 1, 500, 0.25f},
                                           RolloffCase{"LogStopsFadingAtMax", AudioRolloffMode::Logarithmic, 50, 1, 10, 0.1f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AudioSystemQuit, TheSoundDeviceGoesAtTheQuitHooksAndTheSceneStillTearsDown) {
    struct CountedBackend : RecordingBackend {
        explicit CountedBackend(int& gone) : gone_(gone) {}
        // Counts destructions, so a second one or a missing one would show.
        ~CountedBackend() override { ++gone_; }
        int& gone_;
    };
    // Declared before the scene, since the backend writes to it when destroyed and the scene may
    // be what destroys it.
    int gone = 0;
    const auto clip = MakeClip(1);
    Scene scene;
    scene.AddSystem<AudioSystem>(std::make_unique<CountedBackend>(gone));
    AudioSource& source = scene.CreateObject("Music").AddComponent<AudioSource>();
    source.SetClip(clip.get());
    source.Play();
    // Gives the source a voice in the backend, so that quitting happens with a sound under way.
    scene.Tick(kFrame);
    scene.QuitHooks();
    EXPECT_EQ(gone, 1);
    // The sources let their voices go into the silence that took its place.
    scene.Quit();
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// Volume and blend are cut to 1 from above; pitch and maximum distance are raised to 0 from below.
TEST(AudioSourceSettings, AreClampedToTheirRanges) {
    Scene scene;
    auto& s = scene.CreateObject("S").AddComponent<AudioSource>();
    s.SetVolume(2);
    s.SetPitch(-1);
    s.SetSpatialBlend(1.5f);
    s.SetMaxDistance(-3);
    EXPECT_EQ(s.Volume(), 1);
    EXPECT_EQ(s.Pitch(), 0);
    EXPECT_EQ(s.SpatialBlend(), 1);
    EXPECT_EQ(s.MaxDistance(), 0);
}

}  // namespace
}  // namespace evo
