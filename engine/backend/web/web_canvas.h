#pragma once
// WebCanvas: the page's <canvas id="canvas"> with a WebGL2 (GLES 3.0) context.
// Its drawing buffer follows the canvas's CSS size at the device pixel ratio,
// capped at `maxPixelRatio` (phones report 3 and more; the picture hardly
// gains and a software renderer would crawl).

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace evo {

class WebCanvas {
public:
    // The canvas with a current context, or nullptr with `error` set.
    static std::unique_ptr<WebCanvas> Open(float maxPixelRatio, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Resizes the drawing buffer when the page or the pixel ratio changed; call once per frame.
    void FollowPageSize();
    // The drawing buffer in pixels.
    Vec2 FramebufferSize() const { return size_; }
    // Framebuffer pixels (origin bottom-left) of a point `cssX`, `cssY` CSS pixels
    // from the canvas's top-left corner.
    Vec2 ToPixels(double cssX, double cssY) const;
    // The GL renderer string.
    std::string RendererName() const;

    // The CSS selector of the canvas.
    static constexpr const char* kSelector = "#canvas";

private:
    WebCanvas(int context, float maxPixelRatio) : context_(context), maxPixelRatio_(maxPixelRatio) {}

    int context_;
    float maxPixelRatio_;
    Vec2 css_{0, 0};
    Vec2 size_{0, 0};
};

}  // namespace evo
