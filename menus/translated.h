#pragma once
// Translated: the text of a localisation key in the player's language, for the
// captions the menus write from code. Without the kit's localisation (a test
// scene) the key itself, which is the English text.

#include <string>
#include <string_view>

namespace evo {

class I18nManager;

// The kit's localisation, or null when the scene has no kit.
I18nManager* Localisation();
std::string Translated(std::string_view key);

}  // namespace evo
