/*
 * Fills a panel with booster buttons copied from a template and tears them down again. Display
 * clears leftovers, runs the virtual SetupUI and only then collects the buttons, so those added
 * inside SetupUI are included. AddBonusBtn does the copying and leaves the position to PlaceInRow.
 */
#include "progression/bonus_menu.h"

#include "core/required.h"
#include "engine/content/instantiate.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "kit/ads/ads_manager.h"
#include "progression/bonus.h"
#include "progression/bonus_button.h"
#include "progression/bonus_module.h"

namespace evo {

void BonusMenu::Display() {
    AMenu::Display();
    // Buttons of an earlier showing that no Hide cleared (a run started from the
    // panel) would stay beside the fresh ones.
    CleanOldBonuses();
    SetupUI();
    std::vector<BonusButton*> found;
    Required(_content, "_content").Owner().GetComponentsInChildren<BonusButton>(found, false);
    bonusBtn_.clear();
    for (BonusButton* button : found) {
        // Destruction is deferred, so buttons cleared earlier in this Display can still be found
        // here; skipping the pending ones keeps them out of the list.
        if (!button->Owner().IsDestroyPending()) bonusBtn_.push_back(button);
    }
}

void BonusMenu::Hide() {
    AMenu::Hide();
    CleanOldBonuses();
}

void BonusMenu::OnFirstFrame() {
    OnClickMovingOn(bNoThanks, "bNoThanks", [this] {
        // The panel may be gone by the time the ad closes.
        Ads().ShowInterstitial(
            [self = Ref<BonusMenu>(this)] {
                if (BonusMenu* menu = self.Get()) menu->Hide();
            },
            -1, false);
    });
}

void BonusMenu::SetupUI() { BonusModule::Reset(); }

BonusButton& BonusMenu::AddBonusBtn(Bonus& bonus) {
    const BonusButton& original = Required(_pfBonusButton, "_pfBonusButton");
    SceneObject& copyObject = Instantiate(original.Owner(), &Required(_content, "_content").Owner());
    copyObject.SetActive(true);
    // The copy must already be a child of _content here, because PlaceInRow counts it.
    PlaceInRow(copyObject);
    auto& button = static_cast<BonusButton&>(MatchingComponent(original, copyObject));
    button.Setup(&bonus);
    return button;
}

void BonusMenu::PlaceInRow(SceneObject& copy) {
    RectTransform* rect = copy.GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // Starts at -1 because the new copy counts itself: with two live buttons already there, three
    // children are counted and the index is 2. With a template 0.25 wide, the shift is then 0.5.
    // Children waiting for destruction take no slot.
    int index = -1;
    for (const SceneObject* child : Required(_content, "_content").Owner().Children()) index += !child->IsDestroyPending();
    const float width = rect->AnchorMax().x - rect->AnchorMin().x;
    const float shift = width * static_cast<float>(index);
    rect->SetAnchorMin({rect->AnchorMin().x + shift, rect->AnchorMin().y});
    rect->SetAnchorMax({rect->AnchorMax().x + shift, rect->AnchorMax().y});
}

void BonusMenu::CleanOldBonuses() {
    SceneObject& content = Required(_content, "_content").Owner();
    for (SceneObject* child : content.Children()) GetScene().Destroy(*child);
}

void BonusMenu::Reflect(Reflector& r) {
    AMenu::Reflect(r);
    r.Field("bNoThanks", bNoThanks);
    r.Field("_content", _content);
    r.Field("_pfBonusButton", _pfBonusButton);
}

}  // namespace evo
