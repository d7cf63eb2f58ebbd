#pragma once
// LanguageCode: the kit's two-letter language code for a device language,
// used to pick the first language of an install. Languages without a table of
// their own map to a close one (Catalan and Basque to "ES", Ukrainian and
// Belarusian to "RU"); unknown ones to "EN".

#include <string_view>

#include "engine/platform/system_language.h"

namespace evo {

// The code of `language` ("FR", "ES", ...).
std::string_view LanguageCode(SystemLanguage language);

}  // namespace evo
