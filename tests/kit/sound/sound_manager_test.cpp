// Effects and music over the kit's generated clips: switches, throttles, players.
#include "engine/platform/log.h"
#include "kit/data/qz_data_manager.h"
#include "kit/data/sound_resources_manager.h"
#include "kit/sound/sound_manager.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

// Both sound switches are on in the config before any launch. The tests call LaunchSound
// themselves rather than from SetUp, so a test can first write to the store and have the launch
// start from that.
class Sound : public ServicesFixture {
protected:
    Sound() {
        config.SoundEffect = true;
        config.SoundMusic = true;
    }
    // The manager is added as a child object from within the launch callback, and one frame then
    // passes before the test goes on. PlayerObject and each use of sound need this call first.
    void LaunchSound() {
        Launch([this](Scene&, SceneObject&) { sound = &Child<SoundManager>("Sound"); });
        Tick();
    }
    // A launch that starts with the player's music setting off.
    void StoreMusicOff() { store.SetInt(std::string(QZDataManager::SOUNDMUSIC) + "1", 0); }
    // The player objects under the manager, by name.
    SceneObject* PlayerObject(const std::string& name) const { return sound->Owner().Find(name); }

    // Null until LaunchSound has run; PlayerObject dereferences it without a check.
    SoundManager* sound = nullptr;
};

TEST_F(Sound, TheKitClipsAreLoaded) {
    LaunchSound();
    EXPECT_TRUE(sound->Resources()->effects.contains("Click"));
    EXPECT_TRUE(sound->Resources()->musics.contains("Theme"));
}

// Players are found by object name, "AudioSourceEffects-" plus the clip name, and must exist but
// be idle right after launch.
TEST_F(Sound, EveryClipHasItsPlayerBeforeItsFirstPlay) {
    LaunchSound();
    ASSERT_FALSE(sound->Resources()->effects.empty());
    for (const auto& [name, clip] : sound->Resources()->effects) {
        const SceneObject* object = PlayerObject("AudioSourceEffects-" + name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_FALSE(object->GetComponent<AudioSource>()->IsPlaying()) << name;
    }
    // Counted after the launch, so a player made lazily by PlayEffect would raise the number and
    // fail the last check.
    const std::size_t objects = scene->ObjectCount();
    sound->PlayEffect("Click");
    EXPECT_TRUE(sound->GetEffectAudioSource("Click")->IsPlaying());
    EXPECT_EQ(scene->ObjectCount(), objects) << "the first play made a player";
}

// The manager must not rely on the players made at launch: when one has been destroyed, the next
// PlayEffect has to supply a new one that can be looked up under the same name.
TEST_F(Sound, APlayerThatIsGoneIsMadeAgain) {
    LaunchSound();
    scene->Destroy(sound->GetEffectAudioSource("Click")->Owner());
    Tick();
    sound->PlayEffect("Click");
    ASSERT_TRUE(sound->GetEffectAudioSource("Click"));
    EXPECT_TRUE(sound->GetEffectAudioSource("Click")->IsPlaying());
}

// The last argument of PlayEffect is the shortest time in seconds between two starts of one key.
// The 31 ticks have to add up to more than 0.5 s, as they do at 60 frames a second: 31 / 60 =
// 0.517 s.
TEST_F(Sound, OneKeyRestartsOncePerDeltaAndTwoKeysHaveTwoPlayers) {
    LaunchSound();
    sound->PlayEffect("Click", 1, "", 0.5f);
    Ref<AudioSource> player = sound->GetEffectAudioSource("Click");
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsPlaying());
    // Stopped by hand so that IsPlaying tells whether the next PlayEffect started the clip; a
    // player still sounding from the first call would hide the throttle.
    player->Stop();
    sound->PlayEffect("Click", 1, "", 0.5f);
    EXPECT_FALSE(player->IsPlaying()) << "throttled";
    Ticks(31);
    sound->PlayEffect("Click", 1, "", 0.5f);
    EXPECT_TRUE(player->IsPlaying());

    // The third argument is a key added to the clip name, so "Click" with "other" gets a player of
    // its own named "Clickother", with its own volume.
    sound->PlayEffect("Click", 0.5f, "other", 0.5f);
    ASSERT_NE(PlayerObject("AudioSourceEffects-Clickother"), nullptr);
    EXPECT_NE(sound->GetEffectAudioSource("Clickother"), player);
    EXPECT_FLOAT_EQ(sound->GetEffectAudioSource("Clickother")->Volume(), 0.5f);
}

TEST_F(Sound, SwitchesAndUnknownClipsPlayNothing) {
    LaunchSound();
    LogCapture log;
    sound->PlayEffect("Nope");
    EXPECT_TRUE(log.Contains("[SOUNDMANAGER] EFFECT NOT FOUND Nope"));
    // The effect setting is on at this point, so the toggle turns it off. The player made at
    // launch still exists, which is why it can be asked whether it plays.
    data->ToggleSoundEffect();
    sound->PlayEffect("Click");
    EXPECT_FALSE(sound->GetEffectAudioSource("Click")->IsPlaying());
}

TEST_F(Sound, ALoopingEffectPausesAndResumes) {
    LaunchSound();
    LogCapture log;
    // Click has a player but is not looping yet, so pausing it does nothing except log the
    // message.
    sound->PauseEffect("Click");
    EXPECT_TRUE(log.Contains("[SOUNDMANAGER] EFFECT NOT FOUND OR NOT LOOPING Click"));
    // Here the fourth argument makes the effect loop, which PauseEffect requires.
    sound->PlayEffect("Click", 1, 1, true, "", 0);
    Ref<AudioSource> player = sound->GetEffectAudioSource("Click");
    sound->PauseEffect("Click");
    EXPECT_TRUE(player->IsPaused());
    sound->UnPauseEffect("Click");
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(Sound, APositionedEffectMovesUnderItsParent) {
    LaunchSound();
    SceneObject& hero = scene->CreateObject("Hero");
    sound->PlayEffect("Click", 1, 1, Ref<Transform>(&hero.GetTransform()), 25, false, "", 0);
    // Looked up through the manager by key, since the player now sits under the hero and no longer
    // where PlayerObject searches.
    Ref<AudioSource> player = sound->GetEffectAudioSource("Click");
    EXPECT_EQ(player->Owner().Parent(), &hero);
    EXPECT_FLOAT_EQ(player->SpatialBlend(), 1);
    EXPECT_FLOAT_EQ(player->MaxDistance(), 25);
    EXPECT_EQ(player->RolloffMode(), AudioRolloffMode::Linear);
}

TEST_F(Sound, MusicFollowsTheStoredSetting) {
    LaunchSound();
    // Pausing and checking before any PlayMusic must be harmless and must not create the music
    // player.
    sound->PauseMusic();
    sound->CheckStartStopMusic();
    EXPECT_EQ(PlayerObject("AudioSourceMusics"), nullptr) << "nothing before the first music";

    sound->PlayMusic("Theme", 0.8f);
    auto* music = PlayerObject("AudioSourceMusics")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    // Pause and setting act together: with the setting off, UnPauseMusic leaves the player paused,
    // and once it is on again CheckStartStopMusic resumes it.
    sound->PauseMusic();
    data->ToggleSoundMusic();
    sound->UnPauseMusic();
    EXPECT_TRUE(music->IsPaused()) << "music switched off stays paused";
    data->ToggleSoundMusic();
    sound->CheckStartStopMusic();
    EXPECT_TRUE(music->IsPlaying());
    sound->StopMusic();
    // Stopping also takes the clip off the player, unlike pausing, which keeps it for resuming.
    EXPECT_FALSE(music->Clip());
}

TEST_F(Sound, MusicSwitchedOnAfterALaunchWithItOffPlaysAtOnce) {
    StoreMusicOff();
    LaunchSound();
    // With music off no player is made, yet the manager has to remember both song and volume,
    // because CheckStartStopMusic below takes no arguments and must start Theme at 0.8.
    sound->PlayMusic("Theme", 0.8f);
    EXPECT_EQ(PlayerObject("AudioSourceMusics"), nullptr) << "music is off";
    data->ToggleSoundMusic();
    sound->CheckStartStopMusic();
    ASSERT_NE(PlayerObject("AudioSourceMusics"), nullptr) << "switching music on made no player";
    auto* music = PlayerObject("AudioSourceMusics")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);
}

TEST_F(Sound, AStoppedSongDoesNotComeBackWhenMusicIsSwitchedOn) {
    StoreMusicOff();
    LaunchSound();
    sound->PlayMusic("Theme");
    // StopMusic must also drop a song that was requested but never started; otherwise switching
    // music on would start it.
    sound->StopMusic();
    data->ToggleSoundMusic();
    sound->CheckStartStopMusic();
    EXPECT_EQ(PlayerObject("AudioSourceMusics"), nullptr);
}

}  // namespace
}  // namespace evo::test
