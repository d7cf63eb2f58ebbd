#pragma once
// UiPainter: turns canvases into quads. Screen-space canvases give quads in
// screen pixels (origin bottom-left, y up); world-space ones give quads in the
// world through their root's transform. Each live graphic is painted where its
// rect transform lays it out, parents before children, later siblings on top:
//
//   Image      its sprite (or a plain rectangle) in its colour; a filled image
//              only the part its fill amount gives (horizontal from the left,
//              vertical from the bottom, radial clockwise from the bottom).
//   Text       see TextLayout.
//   widgets    the target graphic of a button, slider or toggle is multiplied
//              by the widget's tint (pressed, disabled); sliders and toggles
//              are their images (fill, handle, check mark) as the model sets them.
//   RectMask   on a screen-space canvas, what lies below it is cut to its
//              rectangle (and to those of the masks above it).
//
// It only reads the models.

#include <optional>
#include <vector>

#include "engine/backend/gles3/font_atlas.h"
#include "engine/backend/gles3/quad_batch.h"
#include "engine/backend/gles3/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_frame.h"

namespace evo {

class UiPainter {
public:
    explicit UiPainter(const FontAtlas& atlas) : atlas_(atlas) {}

    // Appends the quads of `canvas` for a screen of `screen` pixels to `out`.
    void Paint(const Canvas& canvas, Vec2 screen, QuadBatch& out);

private:
    struct Tint {
        const Image* image;
        Color tint;
    };
    void CollectTints(const SceneObject& object);
    void PaintObject(const SceneObject& object, const UiFrame& frame, QuadBatch& out);
    void PaintImage(const Image& image, const Rect& bounds, QuadBatch& out);
    void AddRect(const Rect& r, Vec2 uvMin, Vec2 uvMax, const Color& color, ObjectHandle texture, QuadBatch& out) const;
    void AddRadial(const Rect& r, float fill, Vec2 uvMin, Vec2 uvMax, const Color& color, ObjectHandle texture,
                   QuadBatch& out) const;

    const FontAtlas& atlas_;
    TextLayout text_;
    std::vector<Tint> tints_;
    // Maps output space to where quads go (the world for a world-space canvas).
    PlaneMap map_;
    // What the masks above the object being painted leave visible, in screen pixels.
    std::optional<Rect> clip_;
};

}  // namespace evo
