#pragma once
// NullKeyboard: an on-screen keyboard that never opens.

#include "core/on_screen_keyboard.h"

namespace evo {

class NullKeyboard final : public OnScreenKeyboard {
public:
    // Always nullptr: there is no keyboard to show.
    std::shared_ptr<KeyboardHandle> Open(const KeyboardRequest& request) override;
};

}  // namespace evo
