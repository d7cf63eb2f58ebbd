/*
 * Builds a queue holding one event list per frame, which Poll hands out a list at a time. Script
 * calls record a finger's position when they are made, not when they are played, so a later drag
 * or release starts where the script left the finger. Once the queue is used up, Poll adds
 * nothing.
 */
#include "engine/input/scripted_pointer_source.h"

#include <algorithm>

namespace evo {

void ScriptedPointerSource::Press(Vec2 at, int id) {
    PositionOf(id) = at;
    Step(id, PointerPhase::Down, at);
}

void ScriptedPointerSource::MoveTo(Vec2 to, int id) {
    PositionOf(id) = to;
    Step(id, PointerPhase::Move, to);
}

void ScriptedPointerSource::DragTo(Vec2 to, int frames, int id) {
    frames = std::max(frames, 1);
    // A copy, since MoveTo overwrites the stored position at every step. From x 0 to 30 over 3
    // frames, the moves go to 10, 20 and 30.
    const Vec2 from = PositionOf(id);
    for (int i = 1; i <= frames; ++i) {
        // The last step lands exactly on `to`, whatever the rounding on the way.
        MoveTo(i == frames ? to : from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), id);
    }
}

void ScriptedPointerSource::Release(int id) { Step(id, PointerPhase::Up, PositionOf(id)); }

void ScriptedPointerSource::Cancel(int id) { Step(id, PointerPhase::Cancel, PositionOf(id)); }

void ScriptedPointerSource::Tap(Vec2 at, int id) {
    Press(at, id);
    Release(id);
}

void ScriptedPointerSource::TapWithinFrame(Vec2 at, int id) {
    PositionOf(id) = at;
    frames_.push_back({PointerEvent{id, PointerPhase::Down, at}, PointerEvent{id, PointerPhase::Up, at}});
}

void ScriptedPointerSource::Wait(int frames) {
    for (int i = 0; i < frames; ++i) frames_.emplace_back();
}

void ScriptedPointerSource::Poll(std::vector<PointerEvent>& out) {
    if (frames_.empty()) return;
    out.insert(out.end(), frames_.front().begin(), frames_.front().end());
    frames_.pop_front();
}

void ScriptedPointerSource::Step(int id, PointerPhase phase, Vec2 position) {
    frames_.push_back({PointerEvent{id, phase, position}});
}

Vec2& ScriptedPointerSource::PositionOf(int id) {
    for (Finger& f : fingers_) {
        if (f.id == id) return f.position;
    }
    // A finger not seen before starts at the origin. The returned reference holds only until
    // another finger is added, as growth can move the list.
    fingers_.push_back({id, {0, 0}});
    return fingers_.back().position;
}

}  // namespace evo
