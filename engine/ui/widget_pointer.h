#pragma once
// WidgetPointer: a pointer as a widget sees it.

#include "engine/ui/rect.h"

namespace evo {

struct WidgetPointer {
    int id = 0;
    // Screen pixels, origin bottom-left.
    Vec2 position{0, 0};
    // The widget's own rectangle in screen pixels.
    Rect widgetRect;
};

}  // namespace evo
