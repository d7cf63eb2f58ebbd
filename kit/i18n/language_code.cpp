/*
 * Maps a device language to a two-letter code by scanning a fixed table.
 */
#include "kit/i18n/language_code.h"

#include <array>
#include <utility>

namespace evo {

std::string_view LanguageCode(SystemLanguage language) {
    using L = SystemLanguage;
    // The array size must match the number of rows, since surplus elements would hold an empty
    // code that the loop could return. The codes have to equal the table file names, including
    // case: I18nManager falls back to "EN" for a code without a table. "IW" and "IN" are the older
    // ISO codes for Hebrew and Indonesian.
    static constexpr std::array<std::pair<L, std::string_view>, 42> kCodes{{
        {L::Afrikaans, "AF"}, {L::Arabic, "AR"}, {L::Basque, "ES"}, {L::Belarusian, "RU"},
        {L::Bulgarian, "BG"}, {L::Catalan, "ES"}, {L::Chinese, "ZH"}, {L::Czech, "CS"},
        {L::Danish, "DA"}, {L::Dutch, "NL"}, {L::English, "EN"}, {L::Estonian, "ET"},
        {L::Faroese, "FO"}, {L::Finnish, "FI"}, {L::French, "FR"}, {L::German, "DE"},
        {L::Greek, "EL"}, {L::Hebrew, "IW"}, {L::Hungarian, "HU"}, {L::Icelandic, "IS"},
        {L::Indonesian, "IN"}, {L::Italian, "IT"}, {L::Japanese, "JA"}, {L::Korean, "KO"},
        {L::Latvian, "LV"}, {L::Lithuanian, "LT"}, {L::Norwegian, "NO"}, {L::Polish, "PL"},
        {L::Portuguese, "PT"}, {L::Romanian, "RO"}, {L::Russian, "RU"}, {L::SerboCroatian, "SH"},
        {L::Slovak, "SK"}, {L::Slovenian, "SL"}, {L::Spanish, "ES"}, {L::Swedish, "SV"},
        {L::Thai, "TH"}, {L::Turkish, "TR"}, {L::Ukrainian, "RU"}, {L::Vietnamese, "VI"},
        {L::ChineseSimplified, "ZH"}, {L::ChineseTraditional, "ZH"},
    }};
    for (const auto& [lang, code] : kCodes) {
        if (lang == language) return code;
    }
    return "EN";
}

}  // namespace evo
