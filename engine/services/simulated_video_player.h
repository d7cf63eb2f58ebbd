#pragma once
// SimulatedVideoPlayer: a video of a set length that prepares after a set real
// time and plays in real time; addresses other than http and https never prepare.

#include <string>

#include "engine/services/video_player.h"

namespace evo {

class SimulatedVideoPlayer final : public VideoPlayer {
public:
    // Real seconds Prepare takes; 0 prepares on the next frame.
    void SetPrepareSeconds(float seconds) { prepareSeconds_ = seconds; }
    // The video's length in seconds.
    void SetDurationSeconds(float seconds) { duration_ = seconds; }
    // Seconds played into the current pass.
    float PlaybackSeconds() const { return position_; }
    const std::string& Url() const { return url_; }

    void SetUrl(const std::string& url) override;
    void Prepare() override;
    bool IsPrepared() const override { return prepared_; }
    void Play() override;
    void Stop() override;
    void SetLooping(bool looping) override { looping_ = looping; }
    bool IsPlaying() const override { return playing_; }
    bool HasFrame() const override { return prepared_ && (playing_ || position_ > 0); }

    void Tick(float realDelta) override;

private:
    std::string url_;
    float prepareSeconds_ = 0;
    float prepareTimer_ = 0;
    float duration_ = 10;
    float position_ = 0;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool looping_ = false;
};

}  // namespace evo
