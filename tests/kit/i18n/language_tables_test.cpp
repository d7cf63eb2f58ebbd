// The shipped language tables against the shipped content: every text the
// content translates has an entry in every language, the languages agree on
// their keys, and no translation is empty or carries a placeholder that would
// show as it is.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/json_text.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

constexpr const char* kContentDir = EVO_SOURCE_DIR "/content";

// A text of the content that follows the language: its file, object and key.
struct TranslatedText {
    std::string file;
    std::string object;
    std::string key;
};

// The key of an object entry that carries an I18nElement: the text of its Text
// or TextLabel (an element on an object without one has no key, and the kit
// logs it).
void CollectTexts(const Json& entry, const std::string& file, const std::string& parent,
                  std::vector<TranslatedText>& out) {
    if (!entry.is_object()) return;
    const std::string name = parent + "/" + entry.value("name", std::string("Object"));
    if (entry.contains("components") && entry["components"].is_array()) {
        bool translated = false;
        std::string key;
        for (const Json& component : entry["components"]) {
            const std::string type = component.value("type", std::string());
            if (type == "I18nElement") translated = true;
            if ((type == "Text" || type == "TextLabel") && component.contains("text")) key = component["text"];
        }
        if (translated) out.push_back({file, name, key});
    }
    if (entry.contains("children") && entry["children"].is_array()) {
        for (const Json& child : entry["children"]) CollectTexts(child, file, name, out);
    }
    if (entry.contains("objects") && entry["objects"].is_array()) {
        for (const Json& top : entry["objects"]) CollectTexts(top, file, "", out);
    }
}

std::vector<TranslatedText> ContentTexts() {
    std::vector<TranslatedText> texts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(kContentDir)) {
        if (file.path().extension() != ".json") continue;
        const std::string relative = std::filesystem::relative(file.path(), kContentDir).generic_string();
        // The language tables are the answers, not the questions.
        if (relative.starts_with("I18n")) continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        CollectTexts(ParseJsonText(text.str(), relative), relative, "", texts);
    }
    return texts;
}

class LanguageTables : public ServicesFixture {
protected:
    void SetUp() override {
        KitSettings::Get().Configure(kContentDir, nullptr, {});
        Launch([this](Scene& s, SceneObject&) {
            resources = &s.CreateObject("Tables", &Child<I18nManager>("I18n").Owner()).AddComponent<I18nResourcesManager>();
        });
    }
    const I18nResourcesManager::Strings& Table(const std::string& code) const {
        const auto* table = resources->GetStrings(code);
        if (table == nullptr) throw std::runtime_error("no table " + code);
        return *table;
    }

    I18nResourcesManager* resources = nullptr;
};

TEST_F(LanguageTables, EveryTranslatedTextOfTheContentIsInEveryLanguage) {
    const std::vector<TranslatedText> texts = ContentTexts();
    // The kit's panels translate their titles, so the search cannot come back empty.
    bool sawSettings = false;
    for (const TranslatedText& text : texts) {
        sawSettings = sawSettings || text.key == "SETTINGS";
        EXPECT_FALSE(text.key.empty()) << text.file << ": " << text.object << " translates no text";
        for (const std::string& code : resources->Languages()) {
            EXPECT_TRUE(Table(code).contains(text.key))
                << text.file << ": " << text.object << ": key '" << text.key << "' missing in " << code;
        }
    }
    EXPECT_TRUE(sawSettings) << "no translated text found in " << kContentDir;
}

TEST_F(LanguageTables, EveryLanguageHasExactlyTheKeysOfEnglish) {
    const auto& english = Table("EN");
    for (const std::string code : {"FR", "ES", "DE"}) {
        const auto& table = Table(code);
        EXPECT_EQ(table.size(), english.size()) << code;
        for (const auto& [key, text] : table) EXPECT_TRUE(english.contains(key)) << code << " has the unknown key " << key;
    }
}

TEST_F(LanguageTables, NoTranslationIsEmptyOrCarriesAPlaceholder) {
    for (const std::string& code : resources->Languages()) {
        for (const auto& [key, text] : Table(code)) {
            EXPECT_FALSE(text.empty()) << code << " " << key;
            // The consent window fills "[GAME]" before the texts are translated,
            // so a placeholder in a translation would reach the screen.
            EXPECT_EQ(text.find('['), std::string::npos) << code << " " << key << ": " << text;
        }
    }
}

}  // namespace
}  // namespace evo::test
