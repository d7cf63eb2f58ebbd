#pragma once
// GlfwPointerSource: the desktop mouse as pointer 0. The window's callbacks
// push events as GLFW reports them; the input system takes them at its poll.
// Positions arrive already in framebuffer pixels, origin bottom-left.

#include <vector>

#include "engine/input/pointer_source.h"

namespace evo {

class GlfwPointerSource : public PointerSource {
public:
    // The left button went down or up, or the cursor moved (kept only while held).
    void Push(const PointerEvent& event);
    // The window lost focus: a held pointer is cancelled.
    void CancelHeld();
    bool IsHeld() const { return held_; }

    void Poll(std::vector<PointerEvent>& out) override;

private:
    std::vector<PointerEvent> pending_;
    Vec2 last_{0, 0};
    bool held_ = false;
};

}  // namespace evo
