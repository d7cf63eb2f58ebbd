/*
 * Keeps one cached layout per text and rebuilds it when an input of the layout differs from the
 * last call.
 */
#include "engine/ui/text_graphic.h"

namespace evo {

// The reference is to the cache itself, so a later call with another box rewrites what it shows.
const TextLines& TextGraphic::Lines(const FontMetrics& metrics, Vec2 box) const {
    LayoutKey& key = laidOutFor_;
    if (key.metrics != &metrics || key.text != text_ || key.fontSize != fontSize_ || key.box != box) {
        key.metrics = &metrics;
        key.text = text_;
        key.fontSize = fontSize_;
        key.box = box;
        lines_.Set(metrics, text_, fontSize_, box);
    }
    return lines_;
}

void TextGraphic::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text_);
    r.Field("fontSize", fontSize_);
    r.Field("alignment", alignment_);
}

}  // namespace evo
