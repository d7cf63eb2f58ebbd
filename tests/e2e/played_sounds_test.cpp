// What a player hears: the bot plays real levels on the shipped scene and
// content with a recording sound device, and every event of those levels has
// its clip heard (and the phone buzzes on them).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/qz_behaviour.h"
#include "core/sound_names.h"
#include "engine/core/random.h"
#include "runner/character.h"
#include "runner/player.h"
#include "tests/e2e/bot_run.h"
#include "tests/support/recording_audio_backend.h"

namespace evo::test {
namespace {

constexpr std::uint64_t kSoundSeed = 20240605;

std::string Heard(const RecordingAudioBackend& device) {
    std::string text;
    for (const std::string& clip : device.Heard()) text += clip + "\n";
    return text;
}

void ExpectHeard(const RecordingAudioBackend& device, const std::vector<std::string>& clips) {
    for (const std::string& clip : clips) {
        EXPECT_TRUE(device.Heard().contains(clip)) << clip << " was not heard; heard:\n" << Heard(device);
    }
}

std::string Effect(const char* name) { return std::string("Sounds/Effects/") + name; }
std::string Music(const char* name) { return std::string("Sounds/Musics/") + name; }

// Five won levels: gates, pickups, evolutions, the power bar, the finishing move,
// magnets, the boss knocked through the arena's wall, the end portal, and the first unlock.
TEST(PlayedSounds, AWinningRunSoundsEveryOneOfItsEvents) {
    GameRandom().Seed(kSoundSeed);
    auto recording = std::make_unique<RecordingAudioBackend>();
    const RecordingAudioBackend& device = *recording;
    constexpr int kLevels = 5;
    BotRun run(BotSkill::Good, kLevels, nullptr, std::move(recording));
    ASSERT_TRUE(run.Play(kLevels)) << run.lines.str();
    using namespace sound_names;
    ExpectHeard(device, {Music(kThemeMusic), Music(kFightMusic), Effect(kClick), Effect(kGateGood),
                         Effect(kCollect), Effect(kGem), Effect(kMagnet), Effect(kEvolve), Effect(kTap), Effect(kWhoosh),
                         Effect(kPunch), Effect(kKnockOut), Effect(kBreak), Effect(kPortal), Effect(kWin),
                         Effect(kUnlock)});
    EXPECT_FALSE(run.rig.services.haptics.Played().empty());
    EXPECT_EQ(run.rig.scene->UncaughtErrorCount(), 0) << run.rig.log.Text();
}

// The poor bot takes the bad gates and comes to the boss too weak: it is struck and loses.
TEST(PlayedSounds, ALosingRunSoundsTheBadGatesTheBossStrikeAndTheDefeat) {
    GameRandom().Seed(kSoundSeed);
    auto recording = std::make_unique<RecordingAudioBackend>();
    const RecordingAudioBackend& device = *recording;
    BotRun run(BotSkill::Poor, 1, nullptr, std::move(recording));
    ASSERT_TRUE(run.rig.TickUntil([&] { return !run.bot->Records().empty(); }, kFramesPerLevel)) << run.lines.str();
    using namespace sound_names;
    ExpectHeard(device, {Effect(kGateBad), Effect(kHit), Effect(kLose)});
    EXPECT_EQ(run.rig.scene->UncaughtErrorCount(), 0) << run.rig.log.Text();
}

// The first map on its own, the runner put where the bots do not go.
class PlacedRunner : public ::testing::Test {
protected:
    PlacedRunner() : rig(nullptr, {}, {}, MakeDevice()) {}
    void SetUp() override {
        rig.Tick(10);
        rig.Click("Canvas/MenuHome/Play");
        ASSERT_EQ(rig.TheGame().state(), States::Playing);
        runner = QZBehaviour::PLAYER->character.Get();
    }
    std::unique_ptr<AudioBackend> MakeDevice() {
        auto recording = std::make_unique<RecordingAudioBackend>();
        device = recording.get();
        return recording;
    }
    void PlaceAt(float x, float z) {
        Transform& t = runner->GetTransform();
        t.SetPosition({x, t.Position().y, z});
    }

    RecordingAudioBackend* device = nullptr;
    MainSceneRig rig;
    Character* runner = nullptr;
};

// The first map's saw in the right lane at z 38 trips a hero from level 11.
TEST_F(PlacedRunner, AHeroTrippingOnASawIsHeard) {
    runner->AddLevel(24, "+24");
    PlaceAt(2.5f, 30);
    ASSERT_TRUE(rig.TickUntil([&] { return runner->GetTransform().Position().z > 40; }, 600));
    ExpectHeard(*device, {Effect(sound_names::kEvolve), Effect(sound_names::kSaw)});
}

TEST_F(PlacedRunner, AFallOffTheTrackSplashesAndLoses) {
    PlaceAt(9, 20);
    ASSERT_TRUE(rig.TickUntil([&] { return rig.TheGame().state() == States::Lose; }, 600)) << "the runner did not fall";
    ExpectHeard(*device, {Effect(sound_names::kSplash), Effect(sound_names::kLose)});
}

}  // namespace
}  // namespace evo::test
