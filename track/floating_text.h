#pragma once
// FloatingText: the script of a floating-text template. From its first frame it
// fades its text out and rises, then hides itself (it is not destroyed).

#include <string>

#include "core/qz_behaviour.h"

namespace evo {

class TextGraphic;

class FloatingText : public QZBehaviour {
    EVO_TYPE(FloatingText)

public:
    // The text widget that fades and rises.
    Ref<TextGraphic> tFloatingText;
    // How far the text rises along world up.
    float floatCoeff = 0;
    // Length of the fade (and of the rise in local coordinates).
    float floatDuration = 1;
    // Rise in local coordinates over floatDuration, or in world ones over 1 second.
    bool useLocalPos = false;

    // Starts the fade and the rise; the object hides when the rise ends.
    void FloatText();
    // Sets the shown text.
    void SetTextValue(const std::string& value);

    void Reflect(Reflector& r) override;
    // Starts FloatText.
    void OnFirstFrame() override;
};

}  // namespace evo
