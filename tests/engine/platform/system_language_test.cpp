/*
 * Checks in tables how a locale name becomes a SystemLanguage and which environment variable
 * supplies that name on a desktop. The first step works on the name alone. The second reads
 * variables through a lookup function passed to it, so the tests can hand it a map and leave the
 * process environment untouched. A name that is missing or not recognised ends as Unknown.
 */
#include "engine/platform/system_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace evo {
namespace {

// Letter case, the "_" or "-" separator, the encoding and the "@" modifier do not hide the
// language. For Chinese the script outranks the region: zh-Hant-CN is Traditional although zh_CN
// is Simplified, and a bare zh stays plain Chinese. The language part must match as a whole, or
// "english" would pass for "en".
TEST(SystemLanguageTest, LocaleNamesMapToTheirLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"fr_FR.UTF-8@euro", SystemLanguage::French},
        {"FR", SystemLanguage::French},
        {"ca_ES", SystemLanguage::Catalan},
        {"eu_ES.UTF-8", SystemLanguage::Basque},
        {"pt-BR", SystemLanguage::Portuguese},
        {"de", SystemLanguage::German},
        {"he_IL", SystemLanguage::Hebrew},
        {"iw_IL", SystemLanguage::Hebrew},
        {"in_ID", SystemLanguage::Indonesian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"be_BY", SystemLanguage::Belarusian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"ga_IE", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(EnumName(LanguageOfLocale(c.locale)), EnumName(c.language));
    }
}

// LC_ALL comes before LC_MESSAGES, which comes before LANG. An empty value counts as unset, so an
// empty LC_ALL with LANG at sv_SE falls through to Swedish.
TEST(SystemLanguageTest, DesktopLanguageFollowsTheLocalePrecedence) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"LANG only", {{"LANG", "it_IT.UTF-8"}}, SystemLanguage::Italian},
        {"LC_ALL wins", {{"LC_ALL", "ja_JP"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "it_IT"}}, SystemLanguage::Japanese},
        {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "ko_KR"}, {"LANG", "it_IT"}}, SystemLanguage::Korean},
        {"empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "sv_SE"}}, SystemLanguage::Swedish},
        {"nothing set", {}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Behaves like getenv: null for a variable that is not set, otherwise a pointer to its
        // text. The pointer goes into the case's own map, which outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DesktopSystemLanguage(lookup), c.language);
    }
}

}  // namespace
}  // namespace evo
