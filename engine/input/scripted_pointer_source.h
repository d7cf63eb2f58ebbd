#pragma once
// ScriptedPointerSource: a pointer source that plays a script, one step per
// frame, for tests and the autoplay bot. Each call appends to the script: a
// press, a release or a single move takes one frame; a drag takes one frame per
// move; Wait leaves frames without events.

#include <deque>
#include <vector>

#include "engine/input/pointer_source.h"

namespace evo {

class ScriptedPointerSource : public PointerSource {
public:
    // Finger `id` goes down at `at`.
    void Press(Vec2 at, int id = 0);
    // Finger `id` jumps to `to` in one frame.
    void MoveTo(Vec2 to, int id = 0);
    // Finger `id` moves in a straight line to `to` over `frames` frames (at least one).
    void DragTo(Vec2 to, int frames, int id = 0);
    // Finger `id` lifts where it is.
    void Release(int id = 0);
    // The system takes finger `id` away.
    void Cancel(int id = 0);
    // Press at `at`, release on the next frame.
    void Tap(Vec2 at, int id = 0);
    // Press at `at` and release in the same frame, as a quick click reaches the
    // desktop and browser pointer sources: both in one poll.
    void TapWithinFrame(Vec2 at, int id = 0);
    // `frames` frames without events.
    void Wait(int frames);

    // Frames of the script not played yet.
    std::size_t PendingFrames() const { return frames_.size(); }

    void Poll(std::vector<PointerEvent>& out) override;

private:
    void Step(int id, PointerPhase phase, Vec2 position);
    Vec2& PositionOf(int id);

    struct Finger {
        int id;
        Vec2 position;
    };
    std::deque<std::vector<PointerEvent>> frames_;
    std::vector<Finger> fingers_;
};

}  // namespace evo
