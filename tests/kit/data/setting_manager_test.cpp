/*
 * Tests the settings panel: its version label, the hidden debugger gesture, which buttons it
 * offers and what they store. AddManagers builds the panel and its buttons while Launch runs, so
 * the pointers to it are usable only afterwards. Language tables are added after the launch and
 * before the panel opens, and config switches are set before the launch. Clicks are raised
 * directly on the buttons, and results are read from the store, the image tints and the active
 * state of objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "kit/analytics/ab_testing_manager.h"
#include "kit/data/setting_manager.h"
#include "kit/i18n/i18n_manager.h"
#include "kit/i18n/i18n_resources_manager.h"
#include "kit/sound/vibration_manager.h"
#include "tests/kit/kit_fixture.h"

namespace evo::test {
namespace {

class SettingPanelTest : public KitFixture {
protected:
    SettingPanelTest() {
        // No language tables from the game's content: each test adds its own.
        KitSettings::Get().Configure(std::string(EVO_TEST_DIR) + "/fixtures/empty_content", nullptr, {});
        // All three toggles are offered by default, so a test only has to switch off what it wants
        // hidden.
        config.SoundEffect = config.SoundMusic = config.Vibration = true;
    }

    // The panel (hidden until shown) and the managers it talks to.
    void AddManagers() override {
        Child<VibrationManager>("Vibration");
        I18nManager& i18n = Child<I18nManager>("I18n");
        tables = &scene->CreateObject("Tables", &i18n.Owner()).AddComponent<I18nResourcesManager>();
        SceneObject& panel = scene->CreateObject("Settings", root);
        // Deactivated before the component is added, so the panel starts out hidden. The kit must
        // still be able to find it in that state.
        panel.SetActive(false);
        settings = &panel.AddComponent<SettingManager>();
        settings->bClose = &MakeButton("Close", panel);
        settings->bDataPrivacy = &MakeButton("DataPrivacy", panel);
        SceneObject& row = scene->CreateObject("PanelBts", &panel);
        settings->panelBts = &row;
        settings->bSoundEffect = &MakeButton("SoundEffect", row);
        settings->bSoundMusic = &MakeButton("SoundMusic", row);
        settings->bVibration = &MakeButton("Vibration", row);
        settings->bLang = &MakeButton("Lang", row);
        Button& version = MakeButton("Version", panel);
        settings->bVersion = &version;
        // The label sits on the version button's own object, so the text itself is what the player
        // taps.
        settings->tVersion = &version.Owner().AddComponent<Text>();
    }
    // Launches the kit with language tables for `languages`.
    void LaunchWithPanel(std::initializer_list<const char*> languages) {
        Launch();
        // The table's content does not matter here; what counts is how many languages there are.
        for (const char* code : languages) tables->AddTable(code, "{\"HELLO\": \"hi\"}", code);
        // A failed ASSERT leaves only this helper, not the calling test, which would go on
        // running.
        ASSERT_EQ(kit->settingManager(), settings) << "found while still hidden";
    }
    Button& MakeButton(const char* name, SceneObject& parent) {
        SceneObject& object = scene->CreateObject(name, &parent);
        // The image is what the panel tints to show on and off, and what TintOf reads back.
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }
    // Fires the click event itself, without pointer input, so neither the position nor the
    // visibility of the button plays a part.
    void Click(const Ref<Button>& button) { button->OnClick().Invoke(*scene, button.Get(), "OnClick"); }
    Color TintOf(const Ref<Button>& button) const { return button->Owner().GetComponent<Image>()->GetColor(); }
    bool Shown(const Ref<Button>& button) const { return button->Owner().ActiveSelf(); }
    void OpenPanel() {
        settings->Show();
        Tick();
    }

    I18nResourcesManager* tables = nullptr;
    SettingManager* settings = nullptr;
};

TEST_F(SettingPanelTest, TheVersionLabelNamesTheAppAndKitVersions) {
    platform.app.version = "2.3.4";
    LaunchWithPanel({"EN"});
    OpenPanel();
    // The kit's own version is written out here, so raising it means changing this text as well.
    EXPECT_EQ(settings->tVersion->GetText(), "v2.3.4  sdk1.30.0");
}

struct TapCase {
    const char* name;
    float gap;
    int debuggerOpens;
};

class VersionDoubleTap : public SettingPanelTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(VersionDoubleTap, OpensTheMediationDebuggerOnlyWhenQuick) {
    LaunchWithPanel({"EN"});
    OpenPanel();
    // A second passes first, so that the opening tap of the pair cannot be taken as following
    // anything recent.
    Run(1);
    Click(settings->bVersion);
    // Time moves in steps of 0.1 seconds: two frames for the 0.2 gap and four for 0.4. The limit
    // for a double tap lies somewhere between the two.
    Run(GetParam().gap, 0.1f);
    Click(settings->bVersion);
    EXPECT_EQ(services.ads.MediationDebuggerOpenCount(), GetParam().debuggerOpens);
}

INSTANTIATE_TEST_SUITE_P(SettingManager, VersionDoubleTap,
                         ::testing::Values(TapCase{"TwoTenthsApart", 0.2f, 1}, TapCase{"FourTenthsApart", 0.4f, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SettingPanelTest, ASingleFirstTapOpensNothing) {
    LaunchWithPanel({"EN"});
    OpenPanel();
    // Tapped right after opening, with the clock still close to its start. If the time of the last
    // tap began at zero and were compared blindly, this single tap would look like a quick second
    // one.
    Click(settings->bVersion);
    EXPECT_EQ(services.ads.MediationDebuggerOpenCount(), 0);
}

struct RowCase {
    const char* name;
    bool toggles;
    std::vector<const char*> languages;
    bool langShown;
    bool rowShown;
};

class ButtonRow : public SettingPanelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ButtonRow, ShowsWhatTheConfigurationAndTablesOffer) {
    config.SoundEffect = config.SoundMusic = config.Vibration = GetParam().toggles;
    // Launched without tables so that the loop below adds exactly the languages of the case. They
    // have to be there before the panel opens, which is when the buttons are chosen.
    LaunchWithPanel({});
    for (const char* code : GetParam().languages) tables->AddTable(code, "{}", code);
    OpenPanel();
    EXPECT_EQ(Shown(settings->bSoundEffect), GetParam().toggles);
    EXPECT_EQ(Shown(settings->bLang), GetParam().langShown);
    EXPECT_EQ(settings->panelBts->ActiveSelf(), GetParam().rowShown);
}

// One language leaves nothing to switch to, so its button is hidden. The row itself stays visible
// as long as it has something to offer: toggles, or a second language.
INSTANTIATE_TEST_SUITE_P(
    SettingManager, ButtonRow,
    ::testing::Values(RowCase{"TogglesAndOneLanguage", true, {"EN"}, false, true},
                      RowCase{"NoTogglesAndOneLanguage", false, {"EN"}, false, false},
                      RowCase{"NoTogglesAndTwoLanguages", false, {"EN", "FR"}, true, true}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(SettingPanelTest, TheLanguageButtonAdvancesTheLanguage) {
    LaunchWithPanel({"EN", "FR"});
    data->SetLanguage("EN");
    OpenPanel();
    Click(settings->bLang);
    EXPECT_EQ(data->GetLanguage(), "FR");
    // After the last language the choice wraps around to the first.
    Click(settings->bLang);
    EXPECT_EQ(data->GetLanguage(), "EN");
}

struct ToggleButtonCase {
    const char* name;
    // A pointer to member lets one test body serve three buttons. It names the field and not an
    // object, so the table can be built before any panel exists.
    Ref<Button> SettingManager::*button;
    const char* storedKey;
};

class ToggleButtons : public SettingPanelTest, public ::testing::WithParamInterface<ToggleButtonCase> {};

TEST_P(ToggleButtons, StoreTheOppositeAndReTint) {
    LaunchWithPanel({"EN"});
    OpenPanel();
    // The dot binds tighter than ->*, so this reads the member pointer from the parameter first
    // and then applies it to the panel.
    const Ref<Button>& button = settings->*GetParam().button;
    EXPECT_EQ(TintOf(button), SettingManager::COLOR_ON);
    Click(button);
    EXPECT_EQ(store.GetInt(GetParam().storedKey, -1), 0);
    EXPECT_EQ(TintOf(button), SettingManager::COLOR_OFF);
    Click(button);
    EXPECT_EQ(store.GetInt(GetParam().storedKey, -1), 1);
    EXPECT_EQ(TintOf(button), SettingManager::COLOR_ON);
}

INSTANTIATE_TEST_SUITE_P(
    SettingManager, ToggleButtons,
    ::testing::Values(ToggleButtonCase{"SoundEffect", &SettingManager::bSoundEffect, "SOUNDEFFECT1"},
                      ToggleButtonCase{"SoundMusic", &SettingManager::bSoundMusic, "SOUNDMUSIC1"},
                      ToggleButtonCase{"Vibration", &SettingManager::bVibration, "VIBRATION1"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(SettingPanelTest, ADisabledToggleIsLeftUntouched) {
    config.Vibration = false;
    LaunchWithPanel({"EN"});
    const Color authored{0.2f, 0.4f, 0.6f, 1};
    // A colour set by hand that the panel would overwrite if it tinted this button. With 0 stored
    // below, a refresh would have turned it to COLOR_OFF.
    settings->bVibration->Owner().GetComponent<Image>()->SetColor(authored);
    store.SetInt("VIBRATION1", 0);
    OpenPanel();
    EXPECT_FALSE(Shown(settings->bVibration));
    EXPECT_EQ(TintOf(settings->bVibration), authored);
}

TEST_F(SettingPanelTest, ClosingOnlyHidesAndTheHandlersStayForTheNextShowing) {
    LaunchWithPanel({"EN"});
    OpenPanel();
    Click(settings->bClose);
    EXPECT_FALSE(settings->Owner().ActiveSelf());
    OpenPanel();
    Click(settings->bSoundEffect);
    // The toggle starts on, so one handler stores 0. Attaching a second one on reopening would
    // flip it twice and store 1, and dropping the handlers on closing would leave the key absent,
    // giving -1.
    EXPECT_EQ(store.GetInt("SOUNDEFFECT1", -1), 0) << "one handler, attached once";
}

}  // namespace
}  // namespace evo::test
