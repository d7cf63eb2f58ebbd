// The desktop backend. The library's silent driver stands in for a sound card,
// so the real device path runs on machines without one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal/openal_audio_backend.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "wav_bytes.h"

namespace evo {
namespace {

class AudioOpenAlBackend : public ::testing::Test {
protected:
    // The driver list is read once per process, before the first device opens.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }
};

TEST_F(AudioOpenAlBackend, ADeviceThatCannotOpenFallsBackToSilenceWithOneWarning) {
    LogCapture log;
    auto backend = OpenAlAudioBackend::Create("No Such Device");
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(log.Count("no sound device"), 1);
}

TEST_F(AudioOpenAlBackend, PlaysPausesSuspendsAndFreesBuffersOfFreedClips) {
    LogCapture log;
    auto backend = OpenAlAudioBackend::Create();
    ASSERT_NE(dynamic_cast<OpenAlAudioBackend*>(backend.get()), nullptr) << log.Text();

    Scene scene;
    scene.AddSystem<AudioSystem>(std::move(backend));
    const test::WavFormat stereo{1, 2, 22050, 16};
    const test::WavFormat mono8{1, 1, 8000, 8};
    auto music = AudioClip::FromWav("Music", test::Wav(stereo, test::Samples(stereo, 2205)));
    auto pop = AudioClip::FromWav("Pop", test::Wav(mono8, test::Samples(mono8, 80)));
    auto& source = scene.CreateObject("AudioSourceMusics").AddComponent<AudioSource>();
    source.SetClip(music.get());
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(pop.get());
    for (int i = 0; i < 4; ++i) scene.Tick(1 / 60.f);
    source.Pause();
    scene.SetPaused(true);
    scene.Tick(1 / 60.f);
    scene.SetPaused(false);
    source.UnPause();
    source.SetPitch(0);
    scene.Tick(1 / 60.f);

    // A clip freed while its buffer is on the device: the next new clip sweeps it.
    pop.reset();
    auto hit = AudioClip::FromWav("Hit", test::Wav(mono8, test::Samples(mono8, 80)));
    source.PlayOneShot(hit.get());
    scene.Tick(1 / 60.f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(log.Contains("could not be loaded")) << log.Text();
    EXPECT_EQ(scene.UncaughtErrorCount(), 0);
}

}  // namespace
}  // namespace evo
