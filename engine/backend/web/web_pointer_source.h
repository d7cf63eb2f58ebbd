#pragma once
// WebPointerSource: the page's fingers and mouse as pointers. Each finger
// takes the smallest free pointer id while it is down, so the first finger and
// the mouse are pointer 0, as on the desktop; a second finger is pointer 1.
// Positions arrive already in framebuffer pixels, origin bottom-left. Plain C++
// (no browser calls), so it is tested natively.

#include <array>
#include <vector>

#include "engine/input/pointer_source.h"

namespace evo {

class WebPointerSource : public PointerSource {
public:
    // The browser's identifier for the mouse, which no touch uses.
    static constexpr long kMouse = -1;
    // Fingers held at once; more are ignored until one lifts.
    static constexpr int kMaxPointers = 10;

    WebPointerSource();

    // Finger `finger` (a touch identifier, or kMouse) went down, moved, lifted or
    // was cancelled. A move or lift of a finger that is not down is ignored.
    void Push(long finger, PointerPhase phase, Vec2 position);
    // The page lost the pointers (hidden): every held one is cancelled.
    void CancelAll();
    // Pointers down now.
    int HeldCount() const;

    void Poll(std::vector<PointerEvent>& out) override;

private:
    struct Slot {
        long finger = 0;
        bool held = false;
        Vec2 last{0, 0};
    };
    Slot* Find(long finger);

    std::array<Slot, kMaxPointers> slots_;
    std::vector<PointerEvent> pending_;
};

}  // namespace evo
