#pragma once
// ScreenKeyboard: the platform's on-screen keyboard. One keyboard is on screen at
// a time; the game polls its session each frame until it closes.

#include <memory>
#include <string>

namespace evo {

// Layout the keyboard opens with.
enum class ScreenKeyboardType { Default, Ascii, Numbers, Url, NumberPad, Phone, Email, Decimal, Search };

// Where an opened keyboard stands.
enum class ScreenKeyboardStatus { Visible, Done, Cancelled, LostFocus };

// What to open: initial text, layout, flags, placeholder and character limit (0: none).
struct ScreenKeyboardRequest {
    std::string text;
    ScreenKeyboardType type = ScreenKeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    int characterLimit = 0;
};

// One opened keyboard, updated by the platform while it is on screen.
class ScreenKeyboardSession {
public:
    virtual ~ScreenKeyboardSession() = default;
    // Whether it is still on screen (Status is Visible).
    bool Active() const { return Status() == ScreenKeyboardStatus::Visible; }
    virtual ScreenKeyboardStatus Status() const = 0;
    // The text typed so far (the final text once Done).
    virtual std::string Text() const = 0;
};

class ScreenKeyboard {
public:
    virtual ~ScreenKeyboard() = default;
    // Opens a keyboard; nullptr when none can be shown. An open one loses focus.
    virtual std::shared_ptr<ScreenKeyboardSession> Open(const ScreenKeyboardRequest& request) = 0;
};

}  // namespace evo
