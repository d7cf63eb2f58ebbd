// The platform as scripts reach it through Platform() and a frame of the scene.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_system.h"
#include "engine/platform/test_platform.h"
#include "engine/platform/unavailable_advertising_id.h"

namespace evo {
namespace {

constexpr float kFrame = 1 / 60.f;

// Puts a TestPlatform behind the global Platform() and gives the scene a PlatformSystem, so that
// Tick is what moves pending requests forward. Platform() refers to the parts of platform_, so
// TearDown must reset it while that member is still alive.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPlatform(platform_.Services());
        scene_.AddSystem<PlatformSystem>();
    }
    void TearDown() override { ResetPlatform(); }

    TestPlatform platform_;
    Scene scene_;
};

// An answer that ran inside Request would already fail the first check. One Tick delivers it, and
// the second Tick shows that a request is answered once and then dropped from the pending ones.
TEST_F(PlatformTest, AdvertisingIdArrivesOnALaterFrameNeverInsideTheRequest) {
    platform_.advertisingId.SetAnswer({"ad-1", true, ""});
    std::vector<std::string> answers;
    Platform().advertisingId.Request([&](const AdvertisingIdAnswer& a) { answers.push_back(a.id); });
    EXPECT_TRUE(answers.empty());
    scene_.Tick(kFrame);
    EXPECT_EQ(answers, std::vector<std::string>{"ad-1"});
    scene_.Tick(kFrame);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(Platform().advertisingId.HasPendingRequests());
}

// A delay of 3 answers the request made at frame 0 on the third Tick. The request made inside that
// answer does not count the poll it was made in, so it comes at 3 + 3 = 6. Ticking on to 8 shows
// that nothing further arrives.
TEST_F(PlatformTest, AdvertisingIdDelayAndRequestsFromAnswers) {
    platform_.advertisingId.SetDelayPolls(3);
    std::vector<int> frames;
    int frame = 0;
    Platform().advertisingId.Request([&](const AdvertisingIdAnswer&) {
        frames.push_back(frame);
        // Asked again from inside an answer: waits its own three frames.
        if (frames.size() == 1) Platform().advertisingId.Request([&](const AdvertisingIdAnswer&) { frames.push_back(frame); });
    });
    // The loop advances the same variable the callbacks capture by reference, so each answer
    // records the Tick it ran in.
    for (frame = 1; frame <= 8; ++frame) scene_.Tick(kFrame);
    EXPECT_EQ(frames, (std::vector<int>{3, 6}));
}

// The throwing request is made first, so delivered reaches 1 only if the exception is caught
// around a single answer and not around the whole batch. The scene counts the error and the log
// carries its text.
TEST_F(PlatformTest, ThrowingAnswerIsReportedAndOthersStillRun) {
    int delivered = 0;
    Platform().advertisingId.Request([](const AdvertisingIdAnswer&) { throw std::runtime_error("boom"); });
    Platform().advertisingId.Request([&](const AdvertisingIdAnswer&) { ++delivered; });
    LogCapture log;
    // The switch belongs to the whole process, so it is turned back on right after the Tick.
    // LogCapture still receives the message while the terminal is off.
    Log::SetStderrEnabled(false);
    scene_.Tick(kFrame);
    Log::SetStderrEnabled(true);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(scene_.UncaughtErrorCount(), 1);
    EXPECT_TRUE(log.Contains("boom"));
}

// Runs without a scene: Poll is called by hand with an error reporter that ignores its text. The
// optional tells "not answered yet" apart from an answer whose id is empty.
TEST_F(PlatformTest, DeviceWithoutAdvertisingIdAnswersEmptyWithAReason) {
    UnavailableAdvertisingId none;
    std::optional<AdvertisingIdAnswer> answer;
    none.Request([&](const AdvertisingIdAnswer& a) { answer = a; });
    EXPECT_FALSE(answer);
    none.Poll([](std::string_view) {});
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->id.empty());
    EXPECT_FALSE(answer->trackingEnabled);
    EXPECT_FALSE(answer->error.empty());
}

// The state is read with no Tick in between, so it cannot wait for a poll. The later Tick shows
// that polling leaves the switch as set.
TEST_F(PlatformTest, ReachabilitySwitchShowsAtOnce) {
    EXPECT_TRUE(Platform().network.IsReachable());
    platform_.network.SetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(Platform().network.IsReachable());
    scene_.Tick(kFrame);
    EXPECT_FALSE(Platform().network.IsReachable());
    platform_.network.SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Platform().network.IsReachable());
}

TEST_F(PlatformTest, ScriptsSeeTheSetPartsAndTheDefaultsAfterReset) {
    platform_.device.language = SystemLanguage::Catalan;
    platform_.app.developmentBuild = true;
    EXPECT_EQ(Platform().device.language, SystemLanguage::Catalan);
    EXPECT_TRUE(Platform().app.developmentBuild);
    EXPECT_TRUE(Platform().browser.OpenUrl("https://example.org/privacy"));
    EXPECT_EQ(platform_.browser.Opened(), std::vector<std::string>{"https://example.org/privacy"});

    // TearDown resets once more afterwards, so resetting a platform that is already at its
    // defaults has to work.
    ResetPlatform();
    EXPECT_EQ(Platform().device.language, SystemLanguage::English);
    EXPECT_EQ(Platform().keyboard.Open({}), nullptr);  // the stand-in keyboard never opens
    EXPECT_EQ(Platform().app.version, BuildAppInfo().version);
    EXPECT_FALSE(Platform().app.version.empty());
    EXPECT_FALSE(Platform().app.packageId.empty());
}

}  // namespace
}  // namespace evo
