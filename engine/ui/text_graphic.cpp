#include "engine/ui/text_graphic.h"

namespace evo {

void TextGraphic::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text_);
    r.Field("fontSize", fontSize_);
    r.Field("alignment", alignment_);
}

}  // namespace evo
