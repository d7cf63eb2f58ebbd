/*
 * Runs a consent dialog from button presses to stored answers. The constructor resolves the
 * partner links from the settings, and OnCreate then turns them into rows, fills in the texts and
 * wires the buttons. Show loads the stored answers into the toggles and keeps the caller's
 * callback. The page buttons only swap pages through ShowStep, while the accepting buttons all end
 * in Close, which writes both answers, hides the window and then fires the callback.
 */
#include "kit/i18n/gdpr_manager.h"

#include <tuple>
#include <utility>

#include "engine/content/instantiate.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/rect_transform.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_manager.h"
#include "kit/data/qz_data_manager.h"

namespace evo {

namespace {

// Skips an unset reference, so pages that content leaves unassigned do not stop the window from
// switching.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, because an empty pattern matches at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Puts the `index`-th row under the ones before it, at the row template's height.
void PlaceInColumn(RectTransform& row, int index, float height) {
    // Offsets count downward as negative y: with height 80, row 2 has its top at -160 and its
    // bottom at -240. The x offsets keep the template's values.
    const float top = -height * static_cast<float>(index);
    row.SetOffsetMin({row.OffsetMin().x, top - height});
    row.SetOffsetMax({row.OffsetMax().x, top});
}

}  // namespace

GdprManager::GdprManager() {
    // Label, the setting that holds its privacy page, listed.
    const std::tuple<const char*, const char*, bool> partners[] = {
        {"AdColony", "PRIVACY_URL_ADCOLONY", true},     {"Amazon", "PRIVACY_URL_AMAZON", false},
        {"AppLovin", "PRIVACY_URL_APPLOVIN", true},     {"Facebook", "PRIVACY_URL_FACEBOOK", true},
        {"Fyber", "PRIVACY_URL_FYBER", true},           {"Google", "PRIVACY_URL_GOOGLE", true},
        {"InMobi", "PRIVACY_URL_INMOBI", true},         {"IronSource", "PRIVACY_URL_IRONSOURCE", true},
        {"Line", "PRIVACY_URL_LINE", true},             {"Mintegral", "PRIVACY_URL_MINTEGRAL", true},
        {"MyTarget", "PRIVACY_URL_MYTARGET", true},     {"ByteDance", "PRIVACY_URL_BYTEDANCE", true},
        {"Smaato", "PRIVACY_URL_SMAATO", false},        {"TapJoy", "PRIVACY_URL_TAPJOY", false},
        {"Tenjin", "PRIVACY_URL_TENJIN", true},         {"TikTok", "PRIVACY_URL_TIKTOK", true},
        {"Engine Ads", "PRIVACY_URL_ENGINE_ADS", true}, {"Vungle", "PRIVACY_URL_VUNGLE", true},
    };
    // The links are read once, here, so a setting that changes after construction does not reach
    // the rows.
    for (const auto& [label, setting, display] : partners) {
        privacies.push_back({label, KitSettings::Get().Get(setting), display});
    }
}

void GdprManager::OnCreate() {
    BaseManager::OnCreate();
    if (pfBPrivacy && gridPrivacies) {
        // The rows hang from the list's top edge, one template height apart, and
        // the list grows down to hold them all; the scroll view around it shows a part.
        const auto* templateRect = pfBPrivacy->Owner().GetComponent<RectTransform>();
        // Without a RectTransform on the template the height is 0, and the list then ends up with
        // no height either.
        const float rowHeight = templateRect ? templateRect->SizeDelta().y : 0;
        int index = 0;
        for (const Privacy& privacy : privacies) {
            // Skipped before the index advances, so an unlisted partner leaves no gap in the
            // column.
            if (!privacy.display) continue;
            SceneObject& copy = Instantiate(pfBPrivacy->Owner(), gridPrivacies.Get());
            if (RectTransform* rect = copy.GetComponent<RectTransform>()) PlaceInColumn(*rect, index, rowHeight);
            ++index;
            copy.SetActive(true);
            if (Text* label = copy.GetComponentInChildren<Text>(true)) label->SetText(privacy.label);
            if (Button* button = copy.GetComponent<Button>()) {
                // The handler keeps its own copy of the link, so it does not depend on `privacies`
                // staying unchanged after the rows are built.
                button->OnClick().AddListener([link = privacy.link] { Platform().browser.OpenUrl(link); }, this);
            }
        }
        if (auto* list = gridPrivacies->GetComponent<RectTransform>()) {
            // Only the bottom edge moves, measured from the top one. The constructor lists 15 of
            // its 18 partners, so at a row height of 80 the list becomes 1200 high.
            list->SetOffsetMin({list->OffsetMin().x, list->OffsetMax().y - rowHeight * static_cast<float>(index)});
        }
    }
    // The window starts closed, whatever the content left active, until Show opens it.
    HideAllSteps();
    const std::string& gameName = Platform().app.productName;
    for (const Ref<Text>& text : texts) {
        if (!text) continue;
        std::string value = text->GetText();
        ReplaceAll(value, "[GAME]", gameName);
        text->SetText(std::move(value));
    }
    // Attaches a handler only where content assigned the button, which makes each button optional.
    const auto on = [this](const Ref<Button>& button, std::function<void()> handler) {
        if (button) button->OnClick().AddListener(std::move(handler), this);
    };
    on(bS1Accept, [this] { Accept(); });
    on(bS2Accept, [this] { Accept(); });
    on(bS1No, [this] { ShowStep2(); });
    on(bS2Next, [this] { ShowStep3(); });
    on(bS3Back, [this] { ShowStep2(); });
    on(bS3Accept, [this] { Close(togAnalytics->IsOn(), togAds->IsOn()); });
}

void GdprManager::Show(std::function<void()> action) {
    _action = std::move(action);
    const QZDataManager& data = Data();
    // The toggles are loaded here and not in ShowStep, so going back from page 3 to page 2 and
    // forward again does not reload the stored answers over the player's changes.
    if (togAnalytics) togAnalytics->SetIsOn(data.GetGdprAnalytics());
    if (togAds) togAds->SetIsOn(data.GetGdprAds());
    ShowStep(step1);
}

// Hiding everything first means the caller need not know which page was showing.
void GdprManager::ShowStep(const Ref<SceneObject>& page) {
    HideAllSteps();
    SetActive(canvas, true);
    SetActive(page, true);
}

void GdprManager::HideAllSteps() {
    SetActive(canvas, false);
    SetActive(step1, false);
    SetActive(step2, false);
    SetActive(step3, false);
}

void GdprManager::Accept() { Close(true, true); }

void GdprManager::Close(bool analytics, bool ads) {
    QZDataManager& data = Data();
    data.SetGdprAnalytics(analytics);
    data.SetGdprAds(ads);
    // Storing and hiding come before the action, so the action reads the new answers, and a window
    // it reopens is not hidden again afterwards. An empty action is simply skipped.
    HideAllSteps();
    // The action may reopen the window and replace itself.
    if (auto action = std::exchange(_action, nullptr)) action();
}

QZDataManager& GdprManager::Data() const { return *QZMANAGER->dataManager(); }

void GdprManager::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("canvas", canvas);
    r.Field("step1", step1);
    r.Field("step2", step2);
    r.Field("step3", step3);
    r.Field("bS1Accept", bS1Accept);
    r.Field("bS1No", bS1No);
    r.Field("bS2Accept", bS2Accept);
    r.Field("bS2Next", bS2Next);
    r.Field("bS3Accept", bS3Accept);
    r.Field("bS3Back", bS3Back);
    r.Field("togAnalytics", togAnalytics);
    r.Field("togAds", togAds);
    r.Field("texts", texts);
    r.Field("pfBPrivacy", pfBPrivacy);
    r.Field("gridPrivacies", gridPrivacies);
}

}  // namespace evo
