/*
 * Exercises keyboard sessions with a scripted user: the test types, deletes and closes on the
 * keyboard, while the session returned by Open shows the resulting text and status. A session can
 * still be read after it has ended, and typing reaches only the one that is open. A keyboard that
 * cannot open gives a null session instead.
 */
#include <gtest/gtest.h>

#include "engine/platform/null_screen_keyboard.h"
#include "engine/platform/scripted_screen_keyboard.h"

namespace evo {
namespace {

// A limit of 0 means no limit. Otherwise whole characters are counted, so five typed "é" under a
// limit of 4 leave four, which is 8 bytes in UTF-8. Initial text uses up the same room: "abc" with
// limit 4 takes only the "d" of "de".
TEST(ScreenKeyboardTest, TypedTextKeepsToTheCharacterLimit) {
    struct Case {
        const char* name;
        const char* initial;
        int limit;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {"no limit", "Zo", 0, "é123", "Zoé123"},
        {"limit in characters, not bytes", "", 4, "ééééé", "éééé"},
        {"initial text counts", "abc", 4, "de", "abcd"},
        {"initial text over the limit is cut", "abcdef", 3, "g", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedScreenKeyboard keyboard;
        ScreenKeyboardRequest request;
        request.text = c.initial;
        request.characterLimit = c.limit;
        auto session = keyboard.Open(request);
        ASSERT_NE(session, nullptr);
        keyboard.Type(c.typed);
        EXPECT_EQ(session->Text(), c.text);
        EXPECT_TRUE(session->Active());
    }
}

// Backspace has to remove a whole character: "ñ" is two bytes in UTF-8, and dropping one byte
// would leave broken text after the "a".
TEST(ScreenKeyboardTest, ClosingEndsTheSessionWithItsStatus) {
    for (ScreenKeyboardStatus status :
         {ScreenKeyboardStatus::Done, ScreenKeyboardStatus::Cancelled, ScreenKeyboardStatus::LostFocus}) {
        ScriptedScreenKeyboard keyboard;
        ScreenKeyboardRequest request;
        request.type = ScreenKeyboardType::Email;
        request.placeholder = "name";
        auto session = keyboard.Open(request);
        keyboard.Type("añ");
        keyboard.Backspace();
        keyboard.Close(status);
        EXPECT_FALSE(session->Active());
        EXPECT_EQ(session->Status(), status);
        EXPECT_EQ(session->Text(), "a");
        EXPECT_FALSE(keyboard.IsOpen());
        keyboard.Type("late");  // nothing is open: ignored
        EXPECT_EQ(session->Text(), "a");
        // The last request stays available after its session has closed.
        EXPECT_EQ(keyboard.LastRequest().type, ScreenKeyboardType::Email);
        EXPECT_EQ(keyboard.LastRequest().placeholder, "name");
    }
}

// The first session ends with LostFocus as soon as the second opens, so the "x" typed later must
// not reach it.
TEST(ScreenKeyboardTest, OpeningAnotherTakesTheFocus) {
    ScriptedScreenKeyboard keyboard;
    auto first = keyboard.Open({});
    auto second = keyboard.Open({});
    EXPECT_EQ(first->Status(), ScreenKeyboardStatus::LostFocus);
    EXPECT_TRUE(second->Active());
    keyboard.Type("x");
    EXPECT_EQ(first->Text(), "");
    EXPECT_EQ(second->Text(), "x");
}

TEST(ScreenKeyboardTest, NullKeyboardNeverOpens) {
    NullScreenKeyboard keyboard;
    // Code that opens a keyboard has to check for null before using the session.
    EXPECT_EQ(keyboard.Open({}), nullptr);
}

}  // namespace
}  // namespace evo
