#pragma once
// TextGraphic: what the two text widgets share: the string, its size and its
// alignment in the rect transform. The game tells them apart: a plain UI Text,
// and a TextLabel of richer typesetting (markup tags kept in the string).
// A text never leaves its rectangle: it wraps and shrinks to fit (TextLines),
// laid out again only when the string, the size or the rectangle changes.

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_lines.h"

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
    // Height of a line as authored, in canvas units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    // The text laid out for a rectangle of `box` (its own units), measured with `metrics`.
    const TextLines& Lines(const FontMetrics& metrics, Vec2 box) const;

    void Reflect(Reflector& r) override;

private:
    // What the last layout was made for.
    struct LayoutKey {
        const FontMetrics* metrics = nullptr;
        std::string text;
        float fontSize = 0;
        Vec2 box{0, 0};
    };

    std::string text_;
    float fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    mutable LayoutKey laidOutFor_;
    mutable TextLines lines_;
};

}  // namespace evo

EVO_ENUM_NAMES(evo::TextAlignment, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
               "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
