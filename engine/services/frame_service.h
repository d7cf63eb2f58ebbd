#pragma once
// FrameService: the base of every outside-SDK stand-in. An SDK's events never
// arrive inside the call that caused them: a backend queues them and raises
// them from Tick, which the ServicesSystem calls once per frame.

namespace evo {

class FrameService {
public:
    virtual ~FrameService() = default;
    // Advances the backend by `realDelta` unscaled seconds (full-screen ads run
    // while game time is stopped) and raises the events now due.
    virtual void Tick(float realDelta) { (void)realDelta; }
};

}  // namespace evo
