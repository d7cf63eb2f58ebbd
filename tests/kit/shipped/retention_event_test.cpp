// The day-1 retention event of the shipped game reaches the attribution SDK:
// the launch on the day after the first one schedules it, and the attribution
// hub that the ads manager starts sends it in that same launch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/memory_store.h"
#include "kit/core/kit_clock.h"
#include "kit/core/qz_manager.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// 2024-03-10 12:00:00 UTC.
constexpr std::int64_t kFirstDayNoon = 1710072000;
constexpr std::int64_t kDaySeconds = 86400;

class ShippedRetention : public ::testing::Test {
protected:
    ShippedRetention() { SetKitClock([this] { return now; }); }
    ~ShippedRetention() override { SetKitClock(nullptr); }
    // One launch of the shipped game on the test's store; the events the attribution SDK got.
    std::vector<std::string> Launch() {
        RigSettings settings;
        settings.overrides = {{"API_KEY", "attribution-key-of-the-build"}};
        MainSceneRig rig(&store, {}, settings);
        rig.Tick(5);
        return rig.services.eventAttribution.SentEvents();
    }
    static bool Has(const std::vector<std::string>& events, const std::string& name) {
        return std::find(events.begin(), events.end(), name) != events.end();
    }

    MemoryStore store;
    std::int64_t now = kFirstDayNoon;
};

TEST_F(ShippedRetention, TheDayAfterTheFirstLaunchSendsTheDayOneEventOnce) {
    EXPECT_FALSE(Has(Launch(), "retention_d1"));
    now += kDaySeconds;
    EXPECT_TRUE(Has(Launch(), "retention_d1")) << "the flag is stored, the event must not be lost";
    EXPECT_EQ(store.GetInt(std::string(QZManager::PLAYER_RETENTION_D) + "1", 0), 1);
    EXPECT_FALSE(Has(Launch(), "retention_d1")) << "sent twice";
}

}  // namespace
}  // namespace evo::test
