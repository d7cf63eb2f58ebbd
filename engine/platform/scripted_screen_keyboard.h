#pragma once
// ScriptedScreenKeyboard: a keyboard that tests type into and close.

#include <memory>
#include <string_view>

#include "engine/platform/screen_keyboard.h"

namespace evo {

class ScriptedScreenKeyboard final : public ScreenKeyboard {
public:
    std::shared_ptr<ScreenKeyboardSession> Open(const ScreenKeyboardRequest& request) override;

    // Whether a keyboard is on screen.
    bool IsOpen() const;
    // The request of the last Open.
    const ScreenKeyboardRequest& LastRequest() const { return lastRequest_; }
    // Types at the end of the open keyboard's text, up to its character limit (counted in characters, not bytes).
    void Type(std::string_view text);
    // Removes the last character.
    void Backspace();
    // Closes the open keyboard with `status` (Done, Cancelled or LostFocus).
    void Close(ScreenKeyboardStatus status);

private:
    class Session;
    std::shared_ptr<Session> open_;
    ScreenKeyboardRequest lastRequest_;
};

}  // namespace evo
