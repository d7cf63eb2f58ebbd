#pragma once
// GdprManager: the three-page consent window. Page 1 accepts everything or
// goes on to page 2, which accepts or goes on to page 3, where analytics and
// advertising consent are switched separately. Page 2 lists the advertising
// partners in a scrolling list, one row per partner that opens its privacy page. The answer is stored at
// once and the caller's action runs when the window closes.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/core/base_manager.h"
#include "kit/i18n/privacy.h"

namespace evo {

class QZDataManager;

class GdprManager : public BaseManager {
    EVO_TYPE(GdprManager)

public:
    Ref<SceneObject> canvas;
    Ref<SceneObject> step1;
    Ref<SceneObject> step2;
    Ref<SceneObject> step3;
    Ref<Button> bS1Accept;
    Ref<Button> bS1No;
    Ref<Button> bS2Accept;
    Ref<Button> bS2Next;
    Ref<Button> bS3Accept;
    Ref<Button> bS3Back;
    Ref<Toggle> togAnalytics;
    Ref<Toggle> togAds;
    // Texts in which "[GAME]" stands for the game's name.
    std::vector<Ref<Text>> texts;
    // The partner row template (anchored to the top of the list, its height that of
    // a row) and the list that receives one copy per listed partner, stacked downward.
    Ref<Button> pfBPrivacy;
    Ref<SceneObject> gridPrivacies;

    // The advertising partners, in window order (links from the build's settings).
    std::vector<Privacy> privacies;

    GdprManager();

    // Opens the window on page 1 with the toggles set from the stored answers;
    // `action` runs when it closes.
    void Show(std::function<void()> action);
    // Stores both consents as given, closes the window and runs the action.
    void Accept();
    // Shows the canvas and `page` only.
    void ShowStep(const Ref<SceneObject>& page);
    void ShowStep2() { ShowStep(step2); }
    void ShowStep3() { ShowStep(step3); }
    // Hides the canvas and the three pages.
    void HideAllSteps();

    // Builds the partner rows, names the game in the texts and attaches the handlers.
    void OnCreate() override;
    void Reflect(Reflector& r) override;

private:
    // Stores the two answers, closes the window and runs the action.
    void Close(bool analytics, bool ads);
    QZDataManager& Data() const;

    std::function<void()> _action;
};

}  // namespace evo
