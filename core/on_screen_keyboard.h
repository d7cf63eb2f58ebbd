#pragma once
// OnScreenKeyboard: what the game needs of the platform's on-screen keyboard.
// The platform layer provides the real one; until it is set, a keyboard that
// never opens stands in (headless runs, tests).

#include <memory>
#include <string>

namespace evo {

// Layout the keyboard opens with.
enum class KeyboardType { Default, Ascii, Numbers, Url, NumberPad, Phone, Email, Decimal, Search };

// Where an open keyboard stands.
enum class KeyboardStatus { Visible, Done, Cancelled, LostFocus };

// What to open: initial text, layout, flags, placeholder and character limit (0: none).
struct KeyboardRequest {
    std::string text;
    KeyboardType type = KeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    int characterLimit = 0;
};

// One opened keyboard, updated by the platform while it is on screen.
class KeyboardHandle {
public:
    virtual ~KeyboardHandle() = default;
    // Whether the keyboard is still on screen.
    virtual bool Active() const = 0;
    virtual KeyboardStatus Status() const = 0;
    // The text typed so far.
    virtual std::string Text() const = 0;
};

class OnScreenKeyboard {
public:
    virtual ~OnScreenKeyboard() = default;
    // Opens a keyboard; nullptr when none can be shown.
    virtual std::shared_ptr<KeyboardHandle> Open(const KeyboardRequest& request) = 0;
};

// The game's keyboard (one that never opens until the platform sets its own).
OnScreenKeyboard& Keyboard();
// Points the game at `keyboard`; nullptr restores the one that never opens.
void SetKeyboard(OnScreenKeyboard* keyboard);

}  // namespace evo
