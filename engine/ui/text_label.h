#pragma once
// TextLabel: a text label of richer typesetting (markup in the string), a
// different widget type from Text so that a search for one does not find the other.

#include "engine/ui/text_graphic.h"

namespace evo {

class TextLabel : public TextGraphic {
    EVO_TYPE(TextLabel)
};

}  // namespace evo
