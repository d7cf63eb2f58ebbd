#pragma once
// Ads: the cross-promotion view. It fetches a house ad for another game from
// the back office (retrying every 5 game seconds until it gets one), prepares
// its video, slides its box in and plays it when asked, and opens the
// advertised game's store page on a click — only when that link is an http or
// https address, since it comes from the network.

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/analytics/ad_json.h"
#include "kit/core/base_manager.h"

namespace evo {

class UtilsAds;
class VideoPlayer;

class Ads : public BaseManager {
    EVO_TYPE(Ads)

public:
    // How far left the box waits while hidden.
    static constexpr float kOffScreen = 10000;
    // Game seconds between two requests that got no ad.
    static constexpr float kRetryDelay = 5;

    Ref<UtilsAds> utilsAds;
    // Shows the video frames.
    Ref<Image> view;
    // The advertised game's name.
    Ref<Text> nameGame;
    // Covers the box; its rectangle is the box that slides in and out.
    Ref<Button> button;
    // The ad held, once one arrived.
    std::optional<AdJson> ad;

    // Plays the ad as soon as its video is prepared.
    void Show();
    // Slides the box out (asking for the next ad when it was in).
    void Hide();
    // Slides the box in, reports the display and starts the video.
    void Play();
    // Asks for an ad unless a request is already out.
    void RequestAd();
    // Reports the click and opens the ad's store page when it is a web address.
    void OnClickAd();
    // Whether Show waits for the video.
    bool WillShow() const { return _willShow; }

    // Moves the box off-screen.
    void OnCreate() override;
    // Attaches the click handler and asks for the first ad.
    void OnFirstFrame() override;
    // Plays a shown ad once its video is prepared.
    void OnFrame() override;
    void Reflect(Reflector& r) override;

private:
    void OnAd(const std::optional<AdJson>& answer);
    void MoveBox(bool onScreen);
    VideoPlayer& Video() const;

    bool _willShow = false;
    bool _needRequesting = true;
};

}  // namespace evo
