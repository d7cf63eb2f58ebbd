// The bot's report lines come after the store has made their attempt durable:
// a process killed right after a "won" line has that level stored.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/bot/autoplay_bot.h"
#include "app/bot/bot_finger.h"
#include "core/qz_behaviour.h"
#include "engine/core/random.h"
#include "engine/prefs/memory_store.h"
#include "engine/prefs/preference_commit_system.h"
#include "progression/data_manager.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// A store that notes the stored level each commit made durable.
class NotingStore : public MemoryStore {
public:
    void Commit() override {
        if (const DataManager* data = QZBehaviour::DATAMANAGER.Get()) committedLevel = data->GetLevel();
    }
    int committedLevel = 0;
};

// Each line as it is printed, with the level durable at that moment.
class NotingLines : public std::streambuf {
public:
    explicit NotingLines(const NotingStore& store) : store_(store) {}
    struct Line {
        std::string text;
        int committedLevel;
    };
    std::vector<Line> lines;

protected:
    int overflow(int c) override {
        if (c == '\n') {
            lines.push_back({current_, store_.committedLevel});
            current_.clear();
        } else if (c != EOF) {
            current_ += static_cast<char>(c);
        }
        return c;
    }

private:
    const NotingStore& store_;
    std::string current_;
};

TEST(BotReport, AWonLineFollowsTheCommitOfItsLevel) {
    GameRandom().Seed(20240605);
    NotingStore store;
    MainSceneRig rig(&store);
    rig.scene->AddSystem<PreferenceCommitSystem>(store);
    auto finger = std::make_unique<BotFinger>();
    BotFinger& held = *finger;
    rig.input->SetSource(std::move(finger));
    NotingLines noted(store);
    std::ostream out(&noted);
    AutoplayBot& bot = rig.scene->AddSystem<AutoplayBot>(held, BotSkill::Good, 2, out);
    ASSERT_TRUE(rig.TickUntil([&] { return bot.Done(); }, 12000));

    int won = 0;
    for (const NotingLines::Line& line : noted.lines) {
        if (line.text.find("  won  ") == std::string::npos) continue;
        ++won;
        std::istringstream words(line.text);
        std::string word;
        int level = 0;
        words >> word >> level;
        EXPECT_GE(line.committedLevel, level + 1) << line.text;
    }
    EXPECT_EQ(won, 2);
}

}  // namespace
}  // namespace evo::test
