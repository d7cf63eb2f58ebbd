// The A/B sample: its names, one draw per install, and the draw's distribution.
#include <map>
#include <string>

#include "engine/core/random.h"
#include "engine/platform/log.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

class ABTesting : public ServicesFixture {};

TEST_F(ABTesting, SamplesAreControlThenTheConfiguredOnesWithTheVersion) {
    // The blanks around the first name must be trimmed: it comes out as 3-fast, after the control
    // sample that is put in front.
    config.ABSamples = {" fast ", "slow"};
    config.ABVersion = 3;
    Launch();
    EXPECT_EQ(ab->GetABSamples(), (std::vector<std::string>{"3-control", "3-fast", "3-slow"}));
    EXPECT_FLOAT_EQ(ab->GetABPercent(), 1.f / 3);
    EXPECT_EQ(ab->ConvertSample(" fast", true), "fast");
}

TEST_F(ABTesting, WithoutSamplesTheStoredSampleIsEmpty) {
    Launch();
    EXPECT_EQ(ab->GetPlayerSample(), "");
    EXPECT_TRUE(ab->IsSample());
}

TEST_F(ABTesting, TheSampleIsDrawnOnceAndKeptAcrossLaunches) {
    config.ABSamples = {"a", "b"};
    Launch();
    const std::string first = ab->GetPlayerSample();
    EXPECT_EQ(store.GetString(ABTestingManager::PLAYER_SAMPLE, "?"), first);
    // The stored sample wins over further draws. If these calls drew again, the sample would be
    // very likely to change within 20 tries.
    for (int i = 0; i < 20; ++i) ab->GenerateSample();
    // Ends the first launch. The store outlives the scene, which is how the next launch finds the
    // sample.
    scene.reset();
    Launch();
    EXPECT_EQ(ab->GetPlayerSample(), first);
    // Drops the two characters of the version prefix, so 1-a is asked for as a.
    EXPECT_TRUE(ab->IsPlayerSample(first.substr(2)));
    EXPECT_TRUE(ab->IsPlayerSampleContaine(first.substr(2)));
}

TEST_F(ABTesting, EachOfThreeSamplesIsDrawnWithProbabilityOneThird) {
    config.ABSamples = {"a", "b"};
    Launch();
    // A fixed seed gives the same counts on every run, so the tolerance below cannot fail now and
    // then.
    Random random(20240310);
    std::map<std::string, int> counts;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        // The sample has to be cleared first, or GenerateSample would keep it and not draw.
        ab->SetSample(std::nullopt);
        ab->GenerateSample(random);
        ++counts[ab->GetSample()];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const char* name : {"1-control", "1-a", "1-b"}) {
        // Three standard deviations of a binomial(30000, 1/3) are about 245 draws.
        EXPECT_NEAR(counts[name], kDraws / 3, 245) << name;
    }
}

TEST_F(ABTesting, AForcedSampleCountsOnlyInDevelopmentBuilds) {
    struct Case {
        bool development;
        const char* expected;
    };
    for (const Case& c : {Case{true, "1-forced"}, Case{false, "1-control"}}) {
        store.DeleteAll();
        platform.app.developmentBuild = c.development;
        config.ABSamples = {"a"};
        config.ABForcedSample = "forced";
        Launch();
        // Sets a known sample over the drawn one, so the build without development support has a
        // single right answer.
        ab->SetSample("1-control");
        EXPECT_EQ(ab->GetPlayerSample(), c.expected) << c.development;
        scene.reset();
    }
}

TEST_F(ABTesting, TheFirstFrameLogsTheSampleWhenAskedTo) {
    config.ABSamples = {"a"};
    LogCapture log;
    Launch();
    Tick();
    // Only the version prefix is looked for, since the sample that follows it is drawn at random.
    EXPECT_TRUE(log.Contains("[AB Testing] : 1-"));
}

}  // namespace
}  // namespace evo::test
