// The player's language, translation through the tables and the language cycle.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/ui/text.h"
#include "kit/data/qz_data_manager.h"
#include "kit/i18n/i18n_element.h"
#include "kit/i18n/language_code.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

// Launches a kit root with a translation manager and its tables, then checks the language, texts
// and flags that come out for a given device language. A test sets the device language, and the
// fixture tables where it wants them, before the launch, since the first language is chosen there.
// The store outlives a scene, so a test can drop the scene and launch again to see what was
// remembered. The two pointers belong to the current scene: they are stale after scene.reset()
// until the next launch sets them.
class Localisation : public ServicesFixture {
protected:
    // Tables "EN" and "FR" (with a base table for "FR") from the test's own content.
    void UseFixtureTables() { KitSettings::Get().Configure(EVO_TEST_DIR "/fixture", nullptr, {}); }
    void LaunchI18n() {
        Launch([this](Scene& s, SceneObject& kitRoot) {
            i18n = &Child<I18nManager>("I18n");
            resources = &s.CreateObject("Tables", &i18n->Owner()).AddComponent<I18nResourcesManager>();
            (void)kitRoot;
        });
    }

    I18nManager* i18n = nullptr;
    I18nResourcesManager* resources = nullptr;
};

TEST_F(Localisation, TheFirstLanguageFollowsTheDevice) {
    struct Case {
        SystemLanguage device;
        const char* code;
    };
    const Case cases[] = {
        {SystemLanguage::Catalan, "ES"},  {SystemLanguage::Unknown, "EN"}, {SystemLanguage::French, "FR"},
        {SystemLanguage::Ukrainian, "RU"}, {SystemLanguage::German, "DE"},  {SystemLanguage::Hebrew, "IW"},
    };
    for (const Case& c : cases) {
        // A stored language wins over the device's, so without this every case after the first
        // would still read "ES".
        store.DeleteAll();
        platform.device.language = c.device;
        LaunchI18n();
        // This is the player's stored code, not the one the texts are read in: i18n->GetLanguage()
        // gives "EN" when the language has no table.
        EXPECT_EQ(data->GetLanguage(), c.code) << EnumName(c.device);
        scene.reset();
    }
}

TEST_F(Localisation, AStoredLanguageIsKept) {
    platform.device.language = SystemLanguage::German;
    LaunchI18n();
    // The device stays German, so "FR" after the second launch can come only from the store.
    data->SetLanguage("FR");
    scene.reset();
    LaunchI18n();
    EXPECT_EQ(data->GetLanguage(), "FR");
}

TEST_F(Localisation, BaseTablesFillOnlyWhatTheLanguageLacks) {
    UseFixtureTables();
    platform.device.language = SystemLanguage::French;
    LaunchI18n();
    EXPECT_EQ(resources->Languages(), (std::vector<std::string>{"EN", "FR"}));
    EXPECT_EQ(i18n->GetString("HELLO"), "Bonjour");
    EXPECT_EQ(i18n->GetString("BYE"), "Au revoir");
    // A key that no table holds comes back unchanged, which is how later tests recognise a missing
    // translation.
    EXPECT_EQ(i18n->GetString("MISSING"), "MISSING");
    // Asked directly for a code without a table, the tables give back the key, although BYE has a
    // French text. The fallback to English is seen only through the manager.
    EXPECT_EQ(resources->GetString("BYE", "XX"), "BYE");
}

TEST_F(Localisation, ALanguageWithoutATableReadsInEnglish) {
    UseFixtureTables();
    platform.device.language = SystemLanguage::Japanese;
    LaunchI18n();
    EXPECT_EQ(i18n->GetLanguage(), "EN");
    EXPECT_EQ(i18n->GetString("HELLO"), "Hello") << "the flag and the texts fall back together";
    EXPECT_EQ(i18n->GetString("MISSING"), "MISSING");
}

TEST_F(Localisation, NextLanguageWrapsRefreshesTextsAndTellsListeners) {
    UseFixtureTables();
    platform.device.language = SystemLanguage::French;
    Text* label = nullptr;
    Launch([&](Scene& s, SceneObject&) {
        i18n = &Child<I18nManager>("I18n");
        resources = &s.CreateObject("Tables", &i18n->Owner()).AddComponent<I18nResourcesManager>();
        SceneObject& object = s.CreateObject("Label");
        label = &object.AddComponent<Text>();
        label->SetText("HELLO");
        // The text must already hold the key here, because the element takes its key from the Text
        // on its own object.
        object.AddComponent<I18nElement>();
    });
    EXPECT_EQ(label->GetText(), "Bonjour");
    int changes = 0;
    i18n->onChange.AddListener([&] { ++changes; });
    // The tables are EN and FR, so the step from FR, the last one, wraps to EN and the next step
    // returns to FR.
    i18n->NextLanguages();
    EXPECT_EQ(data->GetLanguage(), "EN");
    EXPECT_EQ(label->GetText(), "Hello");
    EXPECT_EQ(changes, 1);
    i18n->NextLanguages();
    EXPECT_EQ(data->GetLanguage(), "FR");
    EXPECT_EQ(label->GetText(), "Bonjour");

    scene->Destroy(label->Owner());
    Tick();
    i18n->NextLanguages();  // the destroyed text is no longer refreshed
    // Two changes from above and this one: the listener is still told after the text is gone.
    // Refreshing the destroyed text must not raise an error either, which the next line checks.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(scene->UncaughtErrorCount(), 0);
}

// A kit view is hidden until a service shows it, often in the middle of a
// level; a game menu's texts wait for their menu, whose scripts may write them.
TEST_F(Localisation, TheTextsOfHiddenKitViewsAreTranslatedAtTheFirstFrameAndKeepTheirKeys) {
    UseFixtureTables();
    platform.device.language = SystemLanguage::French;
    Text* kitText = nullptr;
    Text* menuText = nullptr;
    Launch([&](Scene& s, SceneObject& kitRoot) {
        i18n = &Child<I18nManager>("I18n");
        resources = &s.CreateObject("Tables", &i18n->Owner()).AddComponent<I18nResourcesManager>();
        // Builds an active label under an inactive view, so the label is hidden only through its
        // parent. The parent passed in is the one difference between the two texts: the kit root
        // for one, none for the other.
        auto hiddenText = [&s](SceneObject* parent) {
            SceneObject& view = s.CreateObject("View", parent);
            view.SetActive(false);
            SceneObject& label = s.CreateObject("Label", &view);
            Text& text = label.AddComponent<Text>();
            text.SetText("HELLO");
            label.AddComponent<I18nElement>();
            return &text;
        };
        kitText = hiddenText(&kitRoot);
        menuText = hiddenText(nullptr);
    });
    // The first frame translates the hidden text under the kit root and leaves the other one
    // showing its raw key.
    Tick();
    EXPECT_EQ(kitText->GetText(), "Bonjour");
    EXPECT_EQ(menuText->GetText(), "HELLO");
    i18n->NextLanguages();
    EXPECT_EQ(kitText->GetText(), "Hello") << "a hidden kit text follows the language";

    // By now the kit text reads "Hello" and the menu text still "HELLO". Showing the views must
    // translate the second without making the first take "Hello" as its key.
    kitText->Owner().Parent()->SetActive(true);
    menuText->Owner().Parent()->SetActive(true);
    for (Text* text : {kitText, menuText}) {
        const I18nElement& element = *text->Owner().GetComponent<I18nElement>();
        EXPECT_EQ(element.Key(), "HELLO") << "shown, the element took its translation for the key";
        EXPECT_EQ(text->GetText(), "Hello");
    }
    // A second change proves the keys survived: an element keyed "Hello" would find no French
    // entry and stay as it is.
    i18n->NextLanguages();
    EXPECT_EQ(kitText->GetText(), "Bonjour");
    EXPECT_EQ(menuText->GetText(), "Bonjour");
}

TEST_F(Localisation, AnElementWithoutATextLogsAndKeepsAnEmptyKey) {
    LogCapture log;
    I18nElement* element = nullptr;
    LaunchI18n();
    // The object is made after the launch, and its message is expected at once, without a tick.
    element = &scene->CreateObject("Bare").AddComponent<I18nElement>();
    EXPECT_TRUE(log.Contains("Text component not found for translation"));
    EXPECT_EQ(element->Key(), "");
}

TEST_F(Localisation, WithoutTheKitATextKeepsItsAuthoredWords) {
    // A menu shown on its own, as the menu tests and tools do: nothing to translate with.
    Scene bare;
    SceneObject& label = bare.CreateObject("Label");
    Text& text = label.AddComponent<Text>();
    text.SetText("PLAY");
    label.AddComponent<I18nElement>();
    // Runs the element's first frame, when a missing manager would show as a changed text or an
    // uncaught error.
    bare.Tick(1 / 60.f);
    EXPECT_EQ(text.GetText(), "PLAY");
    EXPECT_EQ(bare.UncaughtErrorCount(), 0);
}

TEST_F(Localisation, ABadTableNamesItsFileAndKey) {
    LaunchI18n();
    try {
        // "OK" is a valid entry and "BAD" holds a number, so the message has to single out the
        // faulty key as well as the path given for the table.
        resources->AddTable("XX", R"({"OK": "fine", "BAD": 3})", "I18n/XX.json");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("I18n/XX.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("BAD"), std::string::npos) << e.what();
    }
}

TEST_F(Localisation, TheGameTablesShareTheirKeys) {
    LaunchI18n();
    EXPECT_EQ(resources->Languages(),
              (std::vector<std::string>{"AF", "CS", "DA", "DE", "EN", "ES", "ET", "FI", "FO", "FR", "HU", "IN", "IS",
                                        "IT", "LT", "LV", "NL", "NO", "PL", "PT", "RO", "SH", "SK", "SL", "SV", "TR"}));
    const auto& english = *resources->GetStrings("EN");
    for (const std::string& code : resources->Languages()) {
        const auto& table = *resources->GetStrings(code);
        // Looks one way only: a language lacking an English key fails, while a key that English
        // lacks goes unnoticed here.
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(table.contains(key)) << code << " lacks " << key;
        }
        EXPECT_TRUE(resources->GetSprite(code)) << "flag of " << code;
    }
}

// Every device language reads in a table of its own, except those in a script
// the UI font does not draw, which read in English with the English flag.
TEST_F(Localisation, EveryDeviceLanguageReadsInItsTableOrInEnglish) {
    // Codes expected to have no table. Adding a table for one of them, say "RU", makes the test
    // fail until the code is removed from this list.
    const std::vector<std::string> inEnglish{"AR", "BG", "EL", "IW", "JA", "KO", "RU", "TH", "VI", "ZH"};
    // Counts through the enum's values, which relies on them running from 0 without gaps and on
    // Unknown being the last.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        const std::string code(LanguageCode(language));
        platform.device.language = language;
        // Forgets only the language, so that each turn chooses again from the device.
        store.DeleteKey(std::string(QZDataManager::LANGUAGE) + "1");
        LaunchI18n();
        const bool english = std::find(inEnglish.begin(), inEnglish.end(), code) != inEnglish.end();
        EXPECT_EQ(i18n->GetLanguage(), english ? "EN" : code) << EnumName(language);
        // A missing key would come back as itself, so any other answer means a translation was
        // found.
        EXPECT_NE(i18n->GetString("NO_INTERNET"), "NO_INTERNET") << EnumName(language) << " shows the raw key";
        EXPECT_NE(i18n->GetString("GDPR_BODY"), "GDPR_BODY") << EnumName(language) << " shows the raw key";
        EXPECT_TRUE(i18n->GetCurrentStrite()) << EnumName(language) << " has no flag";
        scene.reset();
    }
}

}  // namespace
}  // namespace evo::test
