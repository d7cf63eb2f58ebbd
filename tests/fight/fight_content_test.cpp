// The fight's templates load with every reference resolved.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/line_renderer.h"
#include "fight/beam.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "fight/fight_types.h"
#include "tests/support/scene_harness.h"

namespace evo::test {
namespace {

// Registration comes before the first spawn, so that the templates can create the fight's
// components.
TEST(FightContent, BossesCarryTheirKeyLevelAndParts) {
    RegisterFightTypes();
    SceneHarness h(EVO_SOURCE_DIR "/content");
    for (const char* path : {"Bosses/Boss1", "Bosses/Boss10", "Bosses/Boss20"}) {
        Enemy* boss = h.Spawn(path).GetComponent<Enemy>();
        // A missing component ends the test here, before the checks below follow the pointer. The
        // path in the message tells which boss failed.
        ASSERT_NE(boss, nullptr) << path;
        EXPECT_FALSE(boss->nameIndex.empty()) << path;
        EXPECT_NE(boss->mesh, nullptr) << path;
        EXPECT_NE(boss->animator, nullptr) << path;
        EXPECT_TRUE(boss->Owner().CompareTag("Enemy")) << path;
    }
    // One frame with all three bosses in the scene, so that errors from their first frame are
    // counted as well as errors from loading.
    h.Step();
    EXPECT_EQ(h.Errors(), 0);
}

TEST(FightContent, ArenaAndPropsLoad) {
    RegisterFightTypes();
    SceneHarness h(EVO_SOURCE_DIR "/content");
    FightBox* entry = h.Spawn("Track/FightBox").GetComponent<FightBox>();
    // Stops the test before the null pointer would be followed below.
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->playerFightPos, nullptr);
    EXPECT_NE(entry->flashPos, nullptr);
    // Outside a map no boss replaces the arena's placeholder, so it stays out of the frame.
    entry->Owner().SetActive(false);
    Beam* beam = h.Spawn("Fight/Beam").GetComponent<Beam>();
    ASSERT_NE(beam, nullptr);
    EXPECT_NE(beam->lineRenderer, nullptr);
    // These effects have no component checked here; a fault in loading them would show up in the
    // error count after the frame.
    for (const char* path : {"Effects/PunchEffect", "Effects/SurferCharge", "Effects/IceGirlCharge", "Effects/FlashTornado"}) {
        h.Spawn(path);
    }
    h.Step();
    EXPECT_EQ(h.Errors(), 0);
}

}  // namespace
}  // namespace evo::test
