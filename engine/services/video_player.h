#pragma once
// VideoPlayer: plays a video from an address (the cross-promotion house ad).
// Prepare loads it; once prepared it can play, once or in a loop; `finished`
// is raised from Tick each time playback reaches the end.

#include <string>

#include "engine/core/event.h"
#include "engine/services/frame_service.h"

namespace evo {

class VideoPlayer : public FrameService {
public:
    // Playback reached the end (once per pass when looping).
    Event<> finished;

    // The video's address; setting it drops the prepared video.
    virtual void SetUrl(const std::string& url) = 0;
    // Starts loading the video; IsPrepared turns true on a later frame.
    virtual void Prepare() = 0;
    virtual bool IsPrepared() const = 0;
    // Plays from where it stands (from the start after the end); ignored until prepared.
    virtual void Play() = 0;
    // Stops and rewinds.
    virtual void Stop() = 0;
    virtual void SetLooping(bool looping) = 0;
    virtual bool IsPlaying() const = 0;
    // A decoded frame is ready to be drawn.
    virtual bool HasFrame() const = 0;
};

}  // namespace evo
