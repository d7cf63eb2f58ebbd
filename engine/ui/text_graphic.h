#pragma once
// TextGraphic: what the two text widgets share: the string, its size and its
// alignment in the rect transform. The game tells them apart: a plain UI Text,
// and a TextLabel of richer typesetting (markup tags kept in the string).

#include <string>

#include "engine/ui/graphic.h"

namespace evo {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class TextGraphic : public Graphic {
    EVO_TYPE(TextGraphic)

public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Height of a line, in canvas units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    void Reflect(Reflector& r) override;

private:
    std::string text_;
    float fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
};

}  // namespace evo

EVO_ENUM_NAMES(evo::TextAlignment, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
               "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
