// The settings' music switch on the real main scene: a game started with the
// music off plays the theme as soon as the player switches it on.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/prefs/memory_store.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

constexpr int kFramesToSettle = 10;
constexpr const char* kMusicSwitch = "Kit/SettingsPanel/Box/PanelBts/SoundMusic";
constexpr const char* kMusicPlayer = "Kit/Sound/AudioSourceMusics";

// Null means that the object is not in the scene or that it has no AudioSource. The second start
// below relies on this to tell an absent player from a silent one.
const AudioSource* MusicPlayer(const MainSceneRig& rig) {
    const SceneObject* player = rig.scene->Find(kMusicPlayer);
    return player != nullptr ? player->GetComponent<AudioSource>() : nullptr;
}

TEST(MusicSwitch, AGameStartedWithTheMusicOffPlaysItOnceSwitchedOn) {
    // Declared outside the block so that it outlives both rigs. The first rig is destroyed before
    // the second is built, and the store alone carries the switched-off setting across.
    MemoryStore store;
    {
        MainSceneRig first(&store);
        first.Tick(kFramesToSettle);
        first.Click("Canvas/MenuHome/Settings");
        first.Click(kMusicSwitch);
        ASSERT_FALSE(MusicPlayer(first)->IsPlaying()) << "the switch did not turn the music off";
    }
    MainSceneRig again(&store);
    again.Tick(kFramesToSettle);
    // Stricter than finding a player that is not playing: with the music off at the start, there
    // must be no player at all.
    EXPECT_EQ(MusicPlayer(again), nullptr) << "music played at a start with the music off";
    again.Click("Canvas/MenuHome/Settings");
    again.Click(kMusicSwitch);
    // The player is looked up only after these frames, since the lookup before the switch gave
    // null.
    again.Tick(kFramesToSettle);
    const AudioSource* music = MusicPlayer(again);
    ASSERT_NE(music, nullptr) << "no music once switched on";
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->Path(), "Sounds/Musics/Theme");
    EXPECT_EQ(again.scene->UncaughtErrorCount(), 0) << again.log.Text();
}

}  // namespace
}  // namespace evo::test
