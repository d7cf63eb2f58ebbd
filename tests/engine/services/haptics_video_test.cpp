// Haptic presets and the simulated video player.
#include <gtest/gtest.h>

#include "engine/services/simulated_haptics.h"
#include "engine/services/simulated_video_player.h"

namespace evo {
namespace {

// Numbers and names are both pinned, so reordering or renaming a preset fails here even where the
// code still compiles.
TEST(HapticPresets, KeepTheLibraryNumberingAndNames) {
    struct Case {
        HapticPreset preset;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {HapticPreset::Selection, 0, "Selection"},       {HapticPreset::Success, 1, "Success"},
        {HapticPreset::Warning, 2, "Warning"},           {HapticPreset::Failure, 3, "Failure"},
        {HapticPreset::LightImpact, 4, "LightImpact"},   {HapticPreset::MediumImpact, 5, "MediumImpact"},
        {HapticPreset::HeavyImpact, 6, "HeavyImpact"},   {HapticPreset::RigidImpact, 7, "RigidImpact"},
        {HapticPreset::SoftImpact, 8, "SoftImpact"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.preset), c.value);
        EXPECT_EQ(EnumName(c.preset), c.name);
    }
    // One past the last preset: a value outside the enum gives an empty name.
    EXPECT_EQ(EnumName(static_cast<HapticPreset>(9)), "");
}

TEST(SimulatedHaptics, RecordsEveryPresetInOrder) {
    SimulatedHaptics haptics;
    // Played through the interface, as game code would, and read back through the simulated type.
    Haptics& device = haptics;
    device.Play(HapticPreset::LightImpact);
    device.Play(HapticPreset::HeavyImpact);
    device.Play(HapticPreset::LightImpact);
    EXPECT_EQ(haptics.Played(), (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::HeavyImpact,
                                                            HapticPreset::LightImpact}));
    haptics.ClearPlayed();
    EXPECT_TRUE(haptics.Played().empty());
}

TEST(SimulatedHaptics, ALongSessionKeepsOnlyTheLatestPresets) {
    SimulatedHaptics haptics;
    // Even turns play LightImpact and odd turns HeavyImpact, so the kept window can be recognised
    // by its ends.
    for (int i = 0; i < 1000; ++i) haptics.Play(i % 2 ? HapticPreset::HeavyImpact : HapticPreset::LightImpact);
    haptics.Play(HapticPreset::Success);
    EXPECT_EQ(haptics.Played().size(), SimulatedHaptics::kKept);
    EXPECT_EQ(haptics.Played().back(), HapticPreset::Success);
    // Counting from 0, the oldest kept play is number 1001 - kKept. It is a HeavyImpact only when
    // that is odd, so this line holds for an even kKept and breaks if the limit becomes odd.
    EXPECT_EQ(haptics.Played().front(), HapticPreset::HeavyImpact);
    // The total counts each play, including those dropped from the list.
    EXPECT_EQ(haptics.PlayedCount(), 1001u);
}

struct VideoFixture : ::testing::Test {
    SimulatedVideoPlayer video;
    int finished = 0;
    VideoFixture() {
        video.finished.AddListener([this] { ++finished; });
        // Just over ten ticks of 0.1 s, so rounding cannot decide the outcome: ten ticks reach 1.0
        // and the video still runs, the eleventh ends it.
        video.SetDurationSeconds(1.01f);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) video.Tick(0.1f);
    }
};

TEST_F(VideoFixture, PreparesOnALaterTickThenPlaysOnceToTheEnd) {
    video.SetUrl("https://cdn.example.test/house-ad.mp4");
    // Play before the video is prepared does nothing and is not remembered, so it has to be called
    // again below.
    video.Play();
    EXPECT_FALSE(video.IsPlaying()) << "plays only once prepared";
    video.Prepare();
    EXPECT_FALSE(video.IsPrepared());
    Ticks(1);
    ASSERT_TRUE(video.IsPrepared());
    // Being prepared is not enough: the first frame exists only after a tick of playback.
    EXPECT_FALSE(video.HasFrame());
    video.Play();
    Ticks(1);
    EXPECT_TRUE(video.HasFrame());
    Ticks(9);
    EXPECT_EQ(finished, 0);
    Ticks(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(video.IsPlaying());
}

TEST_F(VideoFixture, LoopingRaisesFinishedOncePerPass) {
    video.SetUrl("http://cdn.example.test/a.mp4");
    video.SetLooping(true);
    video.Prepare();
    Ticks(1);
    video.Play();
    // Three passes take 3.03 s and 31 ticks cover 3.1 s. That gives three only if the time beyond
    // the end carries into the next pass; restarting from zero would need 11 ticks each, 33 in
    // all.
    Ticks(31);
    EXPECT_EQ(finished, 3);
    EXPECT_TRUE(video.IsPlaying());
}

TEST_F(VideoFixture, OnlyWebAddressesEverPrepare) {
    for (const char* url : {"file:///data/secret.mp4", "", "content://x"}) {
        video.SetUrl(url);
        video.Prepare();
        // More ticks than the single one that prepares a web address, so a refusal cannot be
        // mistaken for a slow start.
        Ticks(3);
        EXPECT_FALSE(video.IsPrepared()) << url;
    }
}

TEST_F(VideoFixture, ANewAddressDropsThePreparedVideo) {
    video.SetUrl("https://cdn.example.test/a.mp4");
    video.Prepare();
    Ticks(1);
    video.Play();
    // Changing the address in the middle of playback stops it and asks for a new Prepare.
    video.SetUrl("https://cdn.example.test/b.mp4");
    EXPECT_FALSE(video.IsPrepared());
    EXPECT_FALSE(video.IsPlaying());
}

}  // namespace
}  // namespace evo
