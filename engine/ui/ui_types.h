#pragma once
// Makes the UI components and sprites creatable by name from content.

namespace evo {

// Registers Canvas, RectTransform, Image, Text, TextLabel, Button, Slider and
// Toggle, and the Sprite asset type of JSON content.
void RegisterUiTypes();

}  // namespace evo
