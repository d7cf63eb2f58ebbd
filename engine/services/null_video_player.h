/*
 * Drops each video call and answers false to each query, so code that waits for IsPrepared or
 * HasFrame needs another way to go on.
 */
#pragma once
// NullVideoPlayer: no video; nothing ever gets prepared.

#include "engine/services/video_player.h"

namespace evo {

class NullVideoPlayer final : public VideoPlayer {
public:
    void SetUrl(const std::string&) override {}
    void Prepare() override {}
    bool IsPrepared() const override { return false; }
    void Play() override {}
    void Stop() override {}
    void SetLooping(bool) override {}
    bool IsPlaying() const override { return false; }
    bool HasFrame() const override { return false; }
};

}  // namespace evo
