/*
 * Feeds browser-style touch and mouse events into a WebPointerSource and checks what it queues.
 * Push turns the browser's own numbers into small ids, and Poll hands over the queued events. An
 * id belongs to a pointer from its Down to its Up or Cancel, so what becomes of later events
 * depends on which pointers are held at that moment.
 */
#include "engine/backend/web/web_pointer_source.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

// Drains the queue: a second call without a Push in between gives nothing.
std::vector<PointerEvent> Take(WebPointerSource& source) {
    std::vector<PointerEvent> events;
    source.Poll(events);
    return events;
}

TEST(WebPointerSource, EachFingerKeepsTheSmallestFreeIdWhileItIsDown) {
    WebPointerSource source;
    // Browsers number touches freely; ids are handed out from 0.
    source.Push(57, PointerPhase::Down, {10, 20});
    source.Push(91, PointerPhase::Down, {30, 40});
    source.Push(57, PointerPhase::Move, {12, 22});
    source.Push(57, PointerPhase::Up, {12, 22});
    source.Push(13, PointerPhase::Down, {50, 60});  // takes the id the first finger left
    source.Push(91, PointerPhase::Move, {31, 41});
    const auto events = Take(source);
    ASSERT_EQ(events.size(), 6u);
    // 57 gets 0 and 91 gets 1; lifting 57 frees 0, which 13 then takes while 91 keeps 1.
    const int ids[] = {0, 1, 0, 0, 0, 1};
    const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Down, PointerPhase::Move,
                                   PointerPhase::Up,   PointerPhase::Down, PointerPhase::Move};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].id, ids[i]) << i;
        EXPECT_EQ(events[i].phase, phases[i]) << i;
    }
    EXPECT_EQ(events[4].position, (Vec2{50, 60}));
    // 13 and 91 are still down.
    EXPECT_EQ(source.HeldCount(), 2);
    EXPECT_TRUE(Take(source).empty());
}

TEST(WebPointerSource, StrayEventsAreDroppedAndAHoveringMouseIsNoPointer) {
    WebPointerSource source;
    source.Push(WebPointerSource::kMouse, PointerPhase::Move, {5, 5});
    // This pointer never went down, so its Up has nothing to end.
    source.Push(4, PointerPhase::Up, {1, 1});
    source.Push(WebPointerSource::kMouse, PointerPhase::Down, {6, 6});
    source.Push(WebPointerSource::kMouse, PointerPhase::Down, {7, 7});  // already down
    const auto events = Take(source);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
}

TEST(WebPointerSource, HidingThePageCancelsEveryHeldPointerWhereItLastWas) {
    WebPointerSource source;
    source.Push(1, PointerPhase::Down, {10, 10});
    source.Push(2, PointerPhase::Down, {20, 20});
    source.Push(2, PointerPhase::Move, {25, 25});
    // Throws away the Down and Move events, leaving only the cancels to be read.
    Take(source);
    source.CancelAll();
    const auto events = Take(source);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, PointerPhase::Cancel);
    // The position of the last Move, not the {20, 20} of the Down.
    EXPECT_EQ(events[1].position, (Vec2{25, 25}));
    EXPECT_EQ(source.HeldCount(), 0);
}

TEST(WebPointerSource, FingersBeyondTheLimitWaitUntilOneLifts) {
    WebPointerSource source;
    for (long f = 0; f < WebPointerSource::kMaxPointers + 2; ++f) source.Push(100 + f, PointerPhase::Down, {0, 0});
    EXPECT_EQ(source.HeldCount(), WebPointerSource::kMaxPointers);
    // The first finger past the limit holds no id, so its Up queues nothing and frees no place.
    source.Push(100 + WebPointerSource::kMaxPointers, PointerPhase::Up, {0, 0});  // was never taken
    // The fourth finger down, holding id 3, which finger 200 then gets.
    source.Push(103, PointerPhase::Up, {0, 0});
    source.Push(200, PointerPhase::Down, {0, 0});
    const auto events = Take(source);
    EXPECT_EQ(events.back().id, 3);
    // One Down for each place, then one Up and one Down.
    EXPECT_EQ(events.size(), static_cast<std::size_t>(WebPointerSource::kMaxPointers) + 2);
}

}  // namespace
}  // namespace evo
