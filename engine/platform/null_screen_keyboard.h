#pragma once
// NullScreenKeyboard: a keyboard that never opens (desktop and headless runs).

#include "engine/platform/screen_keyboard.h"

namespace evo {

class NullScreenKeyboard final : public ScreenKeyboard {
public:
    // Always nullptr.
    std::shared_ptr<ScreenKeyboardSession> Open(const ScreenKeyboardRequest&) override { return nullptr; }
};

}  // namespace evo
