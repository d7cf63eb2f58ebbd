/*
 * Turns locale names into language values. A name is cut at its encoding or modifier, lowercased
 * and split at the first separator; the language part is looked up in a table, except for Chinese,
 * where the remainder picks the script. The desktop lookup takes the name from the first
 * environment variable that is set and not empty.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace evo {

namespace {
// ISO 639 codes, with the retired ones some systems still report (iw, in, sh).
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},      {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// tolower is undefined for negative values other than EOF, so bytes pass as unsigned char.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// `rest` is what follows "zh" and its separator, already lowercase: "hant-cn", "tw" or empty. With
// neither a script nor a listed region, plain Chinese is returned.
SystemLanguage ChineseOf(std::string_view rest) {
    // Script subtags win over regions: zh-Hant-CN is traditional.
    if (rest.find("hant") != std::string_view::npos) return SystemLanguage::ChineseTraditional;
    if (rest.find("hans") != std::string_view::npos) return SystemLanguage::ChineseSimplified;
    for (std::string_view region : {"tw", "hk", "mo"}) {
        // Only the start of `rest` is compared; substr from 0 is valid even when `rest` is empty.
        if (rest.substr(0, 2) == region) return SystemLanguage::ChineseTraditional;
    }
    for (std::string_view region : {"cn", "sg"}) {
        if (rest.substr(0, 2) == region) return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}
}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Drop the encoding and modifier ("fr_FR.UTF-8@euro"), then split the language off the rest.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::string name = Lower(locale);
    // "pt-BR" is now "pt-br": the cut is at 2, giving "pt" and "br". "en" has no separator, so
    // npos makes the language the whole name.
    const std::size_t cut = name.find_first_of("_-");
    const std::string_view language = std::string_view(name).substr(0, cut);
    // Without this test npos + 1 would wrap to 0 and `rest` would repeat the whole name.
    const std::string_view rest = cut == std::string::npos ? std::string_view{} : std::string_view(name).substr(cut + 1);
    if (language == "zh") return ChineseOf(rest);
    for (const auto& [code, value] : kCodes) {
        if (language == code) return value;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DesktopSystemLanguage(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        // An empty variable counts as unset and the next is tried, but a set one ends the search
        // even if its language is unknown: LC_ALL=C with LANG=fr_FR gives Unknown.
        if (value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace evo
