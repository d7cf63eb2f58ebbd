#pragma once
// Text: a plain UI text.

#include "engine/ui/text_graphic.h"

namespace evo {

class Text : public TextGraphic {
    EVO_TYPE(Text)
};

}  // namespace evo
