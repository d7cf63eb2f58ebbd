/*
 * Imitates playback with timers alone. Prepare starts a countdown that Tick runs down, Play works
 * only after that, and Tick then advances the position until the end, where it wraps or rewinds.
 */
#include "engine/services/simulated_video_player.h"

#include <cmath>

namespace evo {

namespace {

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

void SimulatedVideoPlayer::SetUrl(const std::string& url) {
    url_ = url;
    Stop();
    preparing_ = prepared_ = false;
}

void SimulatedVideoPlayer::Prepare() {
    if (prepared_ || preparing_ || !IsWebAddress(url_)) return;
    preparing_ = true;
    prepareTimer_ = prepareSeconds_;
}

void SimulatedVideoPlayer::Play() {
    if (prepared_) playing_ = true;
}

void SimulatedVideoPlayer::Stop() {
    playing_ = false;
    position_ = 0;
}

void SimulatedVideoPlayer::Tick(float realDelta) {
    if (preparing_) {
        prepareTimer_ -= realDelta;
        if (prepareTimer_ <= 0) {
            preparing_ = false;
            prepared_ = true;
        }
        // Time left over from the frame that completes preparation is not played.
        return;
    }
    if (!playing_) return;
    position_ += realDelta;
    if (position_ < duration_) return;
    if (looping_) {
        // Keeps the overshoot, so with length 10 a position of 10.5 becomes 0.5. A zero length
        // would make fmod return NaN.
        position_ = duration_ > 0 ? std::fmod(position_, duration_) : 0;
    } else {
        playing_ = false;
        position_ = 0;
    }
    finished.Invoke();
}

}  // namespace evo
