/*
 * Runs a house ad through request, preparation and play. RequestAd passes the answer to OnAd,
 * which prepares the video; Show only raises _willShow, and OnFrame calls Play once the video is
 * ready. _needRequesting keeps a second request from going out: it falls when one is sent and
 * rises again after a failure or once the ad has played.
 */
#include "kit/analytics/ads.h"

#include "engine/core/scene_object.h"
#include "engine/platform/platform_services.h"
#include "engine/services/video_player.h"
#include "engine/ui/rect_transform.h"
#include "kit/analytics/utils_ads.h"
#include "kit/core/kit_services.h"
#include "kit/core/qz_manager.h"

namespace evo {

void Ads::OnCreate() {
    BaseManager::OnCreate();
    MoveBox(false);
}

void Ads::OnFirstFrame() {
    if (button) button->OnClick().AddListener([this] { OnClickAd(); }, this);
    RequestAd();
}

void Ads::OnFrame() {
    if (_willShow && Video().IsPrepared()) Play();
}

void Ads::OnClickAd() {
    if (utilsAds) utilsAds->ClickAd();
    if (ad && IsBrowsableUrl(ad->link)) Platform().browser.OpenUrl(ad->link);
}

void Ads::RequestAd() {
    if (!_needRequesting || !utilsAds) return;
    _needRequesting = false;
    utilsAds->RequestAd([self = Ref<Ads>(this)](const std::optional<AdJson>& answer) {
        if (self) self->OnAd(answer);
    });
}

void Ads::OnAd(const std::optional<AdJson>& answer) {
    if (!answer) {
        // Must be raised before the delayed call runs, or RequestAd would return at once and the
        // retries would end.
        _needRequesting = true;
        Invoke(kRetryDelay, [this] { RequestAd(); });
        return;
    }
    ad = answer;
    VideoPlayer& video = Video();
    video.SetUrl(ad->video);
    if (nameGame) nameGame->SetText(ad->name);
    video.Prepare();
}

void Ads::Show() { _willShow = true; }

void Ads::Play() {
    MoveBox(true);
    if (utilsAds) utilsAds->DisplayAd();
    Video().Play();
    _willShow = false;
    _needRequesting = true;
}

void Ads::Hide() {
    // RequestAd does nothing while _needRequesting is down, so hiding an ad that has not played
    // yet keeps the one already held.
    if (button && button->Owner().ActiveInHierarchy()) RequestAd();
    _willShow = false;
    MoveBox(false);
}

void Ads::MoveBox(bool onScreen) {
    if (!button) return;
    SceneObject& box = button->Owner();
    // The box is moved aside rather than deactivated, so hiding it leaves its active state as it
    // was.
    box.GetTransform().SetLocalPosition(onScreen ? Vec3(0) : Vec3(-kOffScreen, 0, 0));
    if (onScreen) {
        if (auto* rect = box.GetComponent<RectTransform>()) rect->SetAnchoredPosition(Vec2(0));
    }
}

VideoPlayer& Ads::Video() const { return KitServices(GetScene()).Video(); }

void Ads::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("utilsAds", utilsAds);
    r.Field("view", view);
    r.Field("nameGame", nameGame);
    r.Field("button", button);
}

}  // namespace evo
