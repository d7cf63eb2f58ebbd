#pragma once
// ScreenChecks: what the screenshot tests look for in a picture of the main
// scene, by regions the layout gives: a sprite's own pixels where its image is
// laid out, a label's ink inside its rectangle, and no ink of it around.

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_graphic.h"
#include "tests/engine/backend/offscreen_shot.h"

namespace evo::test {

class ScreenChecks {
public:
    explicit ScreenChecks(const OffscreenShot& shot) : shot_(shot) {}

    // The rectangle of a laid-out UI element on the shot's screen.
    static Rect ScreenRectOf(const Component& c);
    static Rect Grown(const Rect& r, float by);

    // Pixels of `r` within `tolerance` of `want` (colour only).
    int CountNear(const Rect& r, const Color& want, float tolerance) const;
    // The picture of `image`'s sprite (times its colour) drawn in `where`: most
    // of the opaque texels sampled over it show on screen.
    void ExpectSpriteAt(const Image& image, const Rect& where) const;
    // At least `atLeast` pixels of `label`'s colour inside its rectangle, and
    // none to speak of in a band around it (the text does not overflow).
    void ExpectInkInside(const TextGraphic& label, int atLeast) const;

private:
    const OffscreenShot& shot_;
};

}  // namespace evo::test
