#pragma once
// ScreenChecks: what the screenshot tests look for in a picture of the main
// scene, by regions the layout gives: a sprite's own pixels where its image is
// laid out, a label's ink inside its rectangle, and no ink of it around. A
// label's ink is what its text changes in the picture: the scene is drawn again
// without the text and the two pictures compared, whatever lies behind.

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_graphic.h"
#include "tests/engine/backend/offscreen_shot.h"

namespace evo::test {

class ScreenChecks {
public:
    // Checks the pictures `shot` takes of `scene`.
    ScreenChecks(OffscreenShot& shot, Scene& scene) : shot_(shot), scene_(scene) {}

    // Draws the scene as evorun's screenshot does and writes the picture beside the test as `name`.
    void ShootAndSave(const std::string& name) const;

    // The rectangle of a laid-out UI element on the shot's screen.
    static Rect ScreenRectOf(const Component& c);
    static Rect Grown(const Rect& r, float by);

    // Pixels of `r` within `tolerance` of `want` (colour only).
    int CountNear(const Rect& r, const Color& want, float tolerance) const;
    // The share of an unobstructed sprite's sampled texels that must show.
    static constexpr float kSpriteShown = 0.8f;

    // The picture of `image`'s sprite (times its colour) drawn in `where`: at
    // least `share` of the opaque texels sampled over it show on screen (less
    // than all, for filtering at edges and for what lies over the image).
    void ExpectSpriteAt(const Image& image, const Rect& where, float share = kSpriteShown) const;
    // At least `atLeast` pixels inked by `label` inside its rectangle, and none
    // to speak of in a band around it (the text does not overflow). Leaves the
    // shot as it found it.
    void ExpectInkInside(TextGraphic& label, int atLeast) const;

private:
    OffscreenShot& shot_;
    Scene& scene_;
};

}  // namespace evo::test
