#pragma once
// SystemLanguage: the language the device is set to, as the game compares it.

#include <string_view>

#include "engine/core/reflect.h"
#include "engine/platform/environment.h"

namespace evo {

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown,
};

// The language of a POSIX or BCP 47 locale name ("fr_FR.UTF-8", "pt-BR", "zh_TW"); Unknown for "C" and the unlisted.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The desktop's language: the first set of LC_ALL, LC_MESSAGES and LANG, as the C library picks it.
SystemLanguage DesktopSystemLanguage(const Environment& environment = ProcessEnvironment);

}  // namespace evo

EVO_ENUM_NAMES(evo::SystemLanguage, "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese",
               "Czech", "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
               "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
               "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",
               "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified",
               "ChineseTraditional", "Unknown");
