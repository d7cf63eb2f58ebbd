#pragma once
// AdView: the full-screen view of an interstitial or rewarded ad for an SDK
// that leaves the drawing to the game (the simulated one plays the network's
// part in the demo and the browser). It shows while the SDK has a full-screen
// ad up, counts down the real seconds to its end, and its close button ends
// the ad at once (a rewarded ad closed early grants nothing). Its texts are
// localised like any other. With a real SDK it never shows.

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/core/base_manager.h"

namespace evo {

class AdView : public BaseManager {
    EVO_TYPE(AdView)

public:
    // The view's canvas, shown exactly while a full-screen ad is up.
    Ref<SceneObject> view;
    // The whole seconds left, as a number.
    Ref<Text> tCountdown;
    // Shown over a rewarded ad only: the reward comes at the end.
    Ref<SceneObject> rewardHint;
    // Ends the ad now.
    Ref<Button> bClose;

    // Hides the view.
    void OnCreate() override;
    // Attaches the close button.
    void OnFirstFrame() override;
    // Follows the SDK's full-screen ad.
    void OnFrame() override;
    void Reflect(Reflector& r) override;

private:
    // The countdown's shown value; the text changes only when it does.
    int shownSeconds_ = -1;
};

}  // namespace evo
