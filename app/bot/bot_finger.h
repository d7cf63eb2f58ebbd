#pragma once
// BotFinger: the autoplay bot's finger, a pointer source the input system polls
// like a touch screen. The bot says what the finger does next (touch down, slide,
// lift); the events go out at the next poll, so the bot acts one frame after it
// sees, as a player does. A fixed event buffer: nothing is allocated per frame.

#include <array>
#include <cstddef>

#include "engine/input/pointer_source.h"

namespace evo {

class BotFinger : public PointerSource {
public:
    // The finger touches the screen at `at` (lifting first if it is down).
    void Press(Vec2 at);
    // The held finger slides to `to`; ignored while the finger is up.
    void MoveTo(Vec2 to);
    // The finger lifts where it is; ignored while it is up.
    void Release();

    bool IsDown() const { return down_; }
    // Where the finger is (or last was).
    Vec2 Position() const { return position_; }

    void Poll(std::vector<PointerEvent>& out) override;

private:
    // More than one frame's worth of gestures: a lift, a touch and a slide.
    static constexpr std::size_t kCapacity = 8;

    void Queue(PointerPhase phase, Vec2 at);

    std::array<PointerEvent, kCapacity> pending_{};
    std::size_t count_ = 0;
    Vec2 position_{0, 0};
    bool down_ = false;
};

}  // namespace evo
