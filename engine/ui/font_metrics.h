#pragma once
// FontMetrics: how wide each character of the UI font is, per unit of line
// height, for the regular and the bold face. The renderer
// fills it when it bakes the font, so text is measured with the very advances it
// is drawn with; tests take it from the same bake.

#include <vector>

namespace evo {

class FontMetrics {
public:
    // Records the advance of `code` in one face (bold or not), per unit of line height.
    void AddAdvance(char32_t code, bool bold, float advance);
    // Sorts what was added; call once after the last AddAdvance.
    void Seal();

    // Pen movement of `code` per unit of line height ('?' for a character the font lacks; 0 for none at all).
    float Advance(char32_t code, bool bold) const;

private:
    struct Entry {
        char32_t code;
        float advance;
    };
    const Entry* Find(char32_t code, bool bold) const;

    // Sorted by code, one list per face.
    std::vector<Entry> faces_[2];
};

}  // namespace evo
