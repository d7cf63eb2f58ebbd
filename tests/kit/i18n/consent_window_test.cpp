// The consent window: its pages, the partner buttons and the stored answers.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/i18n/gdpr_manager.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

class ConsentWindow : public ServicesFixture {
protected:
    // The product name is set before any launch, because it replaces the [GAME] marks in the
    // window's texts.
    ConsentWindow() { platform.app.productName = "Evo Run"; }

    void LaunchWindow() {
        // Stored before the launch, so the address is already there when the window builds its
        // partner buttons.
        KitSettings::Get().Set("PRIVACY_URL_TENJIN", "https://tenjin.test/privacy");
        // Builds the window by hand: a canvas holding three pages, each with its own buttons. The
        // page objects must exist before the button helper below can attach anything to them.
        Launch([this](Scene& s, SceneObject&) {
            gdpr = &Child<GdprManager>("Gdpr");
            SceneObject& canvas = s.CreateObject("Canvas", &gdpr->Owner());
            gdpr->canvas = &canvas;
            gdpr->step1 = &s.CreateObject("Step1", &canvas);
            gdpr->step2 = &s.CreateObject("Step2", &canvas);
            gdpr->step3 = &s.CreateObject("Step3", &canvas);
            auto button = [&](const Ref<SceneObject>& page, const char* name) {
                return Ref<Button>(&s.CreateObject(name, page.Get()).AddComponent<Button>());
            };
            gdpr->bS1Accept = button(gdpr->step1, "Accept");
            gdpr->bS1No = button(gdpr->step1, "No");
            gdpr->bS2Accept = button(gdpr->step2, "Accept");
            gdpr->bS2Next = button(gdpr->step2, "Next");
            gdpr->bS3Accept = button(gdpr->step3, "Accept");
            gdpr->bS3Back = button(gdpr->step3, "Back");
            gdpr->togAnalytics = &s.CreateObject("Analytics", gdpr->step3.Get()).AddComponent<Toggle>();
            gdpr->togAds = &s.CreateObject("Ads", gdpr->step3.Get()).AddComponent<Toggle>();
            body = &s.CreateObject("Body", gdpr->step1.Get()).AddComponent<Text>();
            // The mark appears twice, so replacing only the first one would be noticed.
            body->SetText("[GAME] asks: may [GAME] use data?");
            gdpr->texts = {body};
            grid = &s.CreateObject("Grid", gdpr->step2.Get());
            // The template sits in the same grid as the buttons copied from it and is inactive,
            // which is why the tests skip inactive children when they go through the grid.
            SceneObject& prefab = s.CreateObject("Privacy", grid);
            prefab.SetActive(false);
            prefab.AddComponent<Button>();
            // The text is on a child object and not on the button itself, so the label has to be
            // looked up among the children.
            s.CreateObject("Label", &prefab).AddComponent<Text>();
            gdpr->pfBPrivacy = prefab.GetComponent<Button>();
            gdpr->gridPrivacies = grid;
        });
    }
    void Click(const Ref<Button>& button) { button->OnClick().Invoke(*scene, button.Get(), "OnClick"); }
    // Which of canvas, step1, step2, step3 are active.
    std::vector<bool> Visible() const {
        // The canvas comes first: {true, false, true, false} means the window is open on its
        // second page.
        return {gdpr->canvas->ActiveSelf(), gdpr->step1->ActiveSelf(), gdpr->step2->ActiveSelf(),
                gdpr->step3->ActiveSelf()};
    }

    GdprManager* gdpr = nullptr;
    Text* body = nullptr;
    SceneObject* grid = nullptr;
};

TEST_F(ConsentWindow, FifteenPartnersGetAButtonInListOrder) {
    LaunchWindow();
    std::vector<std::string> labels;
    for (SceneObject* child : grid->Children()) {
        if (!child->ActiveSelf()) continue;
        labels.push_back(child->GetComponentInChildren<Text>(true)->GetText());
    }
    // The expected order is not alphabetical, so sorting the partners by label would break this
    // test.
    EXPECT_EQ(labels, (std::vector<std::string>{"AdColony", "AppLovin", "Facebook", "Fyber", "Google", "InMobi",
                                                "IronSource", "Line", "Mintegral", "MyTarget", "ByteDance", "Tenjin",
                                                "TikTok", "Engine Ads", "Vungle"}));
    for (SceneObject* child : grid->Children()) {
        if (child->ActiveSelf() && child->GetComponentInChildren<Text>(true)->GetText() == "Tenjin") {
            Click(child->GetComponent<Button>());
        }
    }
    // Comparing the whole list shows that one click opened exactly one page, and that its address
    // came from the setting.
    EXPECT_EQ(platform.browser.Opened(), std::vector<std::string>{"https://tenjin.test/privacy"});
}

TEST_F(ConsentWindow, TheGameIsNamedAndTheWindowStartsHidden) {
    LaunchWindow();
    EXPECT_EQ(body->GetText(), "Evo Run asks: may Evo Run use data?");
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ConsentWindow, PagesMoveForwardAndBack) {
    LaunchWindow();
    // No callback is needed, as the window stays open throughout this test.
    gdpr->Show(nullptr);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false, false}));
    Click(gdpr->bS1No);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, true, false}));
    Click(gdpr->bS2Next);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false, true}));
    Click(gdpr->bS3Back);
    // Back leads from page three to page two, not to the first page, and page three is hidden
    // again.
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(ConsentWindow, AcceptingStoresBothConsentsWhateverTheToggles) {
    for (bool onPage1 : {true, false}) {
        // The first pass leaves both consents stored as given. Without clearing them the second
        // pass would not begin like a new install.
        store.DeleteAll();
        LaunchWindow();
        // Both answers are refused beforehand, so the toggles start off and only the accept button
        // can turn the stored values to true.
        data->SetGdprAds(false);
        data->SetGdprAnalytics(false);
        int closed = 0;
        gdpr->Show([&] { ++closed; });
        EXPECT_FALSE(gdpr->togAds->IsOn());
        if (onPage1) {
            Click(gdpr->bS1Accept);
        } else {
            Click(gdpr->bS1No);
            Click(gdpr->bS2Accept);
        }
        EXPECT_TRUE(data->GetGdprAds());
        EXPECT_TRUE(data->GetGdprAnalytics());
        // The callback must run once for each closing; both ways of accepting lead to it.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false, false}));
        // Ends this kit before the loop launches another. Only one kit root may live at a time,
        // and a second one would remove itself.
        scene.reset();
    }
}

TEST_F(ConsentWindow, PageThreeStoresExactlyTheToggles) {
    struct Case {
        bool analytics, ads;
    };
    // The store is not cleared between cases, so each has to overwrite the one before. Ads goes
    // from 0 to 1 and back to 0, which proves that an unticked box writes a refusal and does not
    // merely skip the key.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        LaunchWindow();
        int closed = 0;
        gdpr->Show([&] { ++closed; });
        Click(gdpr->bS1No);
        Click(gdpr->bS2Next);
        // The toggles are set after Show, which fills them from the stored answers and would undo
        // an earlier change.
        gdpr->togAnalytics->SetIsOn(c.analytics);
        gdpr->togAds->SetIsOn(c.ads);
        Click(gdpr->bS3Accept);
        EXPECT_EQ(store.GetInt("GDPR_ANALYTICS1", -1), c.analytics ? 1 : 0);
        EXPECT_EQ(store.GetInt("GDPR_ADS1", -1), c.ads ? 1 : 0);
        EXPECT_EQ(closed, 1);
        scene.reset();
    }
}

}  // namespace
}  // namespace evo::test
