#include "engine/core/reuse_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace evo {
namespace {

TEST(ReuseQueue, TakesValuesOffInTheOrderTheyCameAcrossGrowthAndWrapping) {
    ReuseQueue<int> queue;
    int out = 0;
    for (int i = 0; i < 5; ++i) queue.PushSlot() = i;
    queue.PopInto(out);
    queue.PopInto(out);
    for (int i = 5; i < 30; ++i) queue.PushSlot() = i;
    ASSERT_EQ(queue.Size(), 28u);
    for (int expected = 2; expected < 30; ++expected) {
        queue.PopInto(out);
        EXPECT_EQ(out, expected);
    }
    EXPECT_TRUE(queue.Empty());
}

TEST(ReuseQueue, ASlotKeepsTheStorageItWasHandedWhenTakenOff) {
    ReuseQueue<std::string> queue;
    queue.PushSlot() = "first";
    std::string out;
    out.reserve(100);
    queue.PopInto(out);
    EXPECT_EQ(out, "first");
    // The queue went round its first slots once: the last push lands on the slot taken off.
    std::string* slot = nullptr;
    for (int i = 0; i < 8; ++i) slot = &queue.PushSlot();
    EXPECT_GE(slot->capacity(), 100u);
}

}  // namespace
}  // namespace evo
