/*
 * Holds the current keyboard as a pointer that is never null, so Keyboard can dereference it
 * unchecked.
 */
#include "core/on_screen_keyboard.h"

#include "core/null_keyboard.h"

namespace evo {

namespace {
NullKeyboard g_nullKeyboard;
OnScreenKeyboard* g_keyboard = &g_nullKeyboard;
}  // namespace

OnScreenKeyboard& Keyboard() { return *g_keyboard; }

// The pointer is not owned: the keyboard must outlive its use here.
void SetKeyboard(OnScreenKeyboard* keyboard) { g_keyboard = keyboard ? keyboard : &g_nullKeyboard; }

}  // namespace evo
