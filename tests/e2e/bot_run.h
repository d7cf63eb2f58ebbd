#pragma once
// BotRun: the real main scene with the autoplay bot's finger on its input and
// the bot in its frame; simulated ads stay up only briefly, so runs are quick.

#include <memory>
#include <sstream>

#include "app/bot/autoplay_bot.h"
#include "app/bot/bot_finger.h"
#include "core/full_game_controller.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {

// Frames one level may take at most, ads and transitions included.
inline constexpr int kFramesPerLevel = 6000;
// Real seconds a simulated full-screen ad stays up.
inline constexpr float kAdSeconds = 0.25f;

class BotRun {
public:
    BotRun(BotSkill skill, int levels, PreferenceStore* store = nullptr, std::unique_ptr<AudioBackend> audio = nullptr)
        : rig(store, {}, {}, std::move(audio)) {
        rig.services.ads.Settings(AdFormat::Interstitial).showSeconds = kAdSeconds;
        rig.services.ads.Settings(AdFormat::Rewarded).showSeconds = kAdSeconds;
        auto finger = std::make_unique<BotFinger>();
        BotFinger& held = *finger;
        rig.input->SetSource(std::move(finger));
        bot = &rig.scene->AddSystem<AutoplayBot>(held, skill, levels, lines);
    }
    // Plays until the bot is done; false when the frame budget ran out first.
    bool Play(int levels) {
        return rig.TickUntil([&] { return bot->Done(); }, kFramesPerLevel * levels);
    }
    FullGameController& Flow() const { return *rig.TheGame().fullGameController; }

    MainSceneRig rig;
    std::ostringstream lines;
    AutoplayBot* bot = nullptr;
};

}  // namespace evo::test
