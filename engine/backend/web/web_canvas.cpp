/*
 * Creates the WebGL2 context on the page's canvas and keeps the drawing buffer in step with the
 * canvas's CSS size. Open calls FollowPageSize once, so the sizes are known before the first
 * frame; later calls refresh the two sizes that ToPixels scales by.
 */
#include "engine/backend/web/web_canvas.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace evo {

std::unique_ptr<WebCanvas> WebCanvas::Open(float maxPixelRatio, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.alpha = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kSelector, &attributes);
    // Emscripten returns handles above zero; zero or less is an error code.
    if (context <= 0) {
        error = "this browser cannot give the page a WebGL2 context (error " + std::to_string(context) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(static_cast<int>(context), maxPixelRatio));
    canvas->FollowPageSize();
    return canvas;
}

WebCanvas::~WebCanvas() { emscripten_webgl_destroy_context(context_); }

void WebCanvas::FollowPageSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    // A 390 x 844 canvas at ratio 3 with a cap of 2 gets 780 x 1688 pixels. The cap must be at
    // least 1, since std::clamp needs its bounds in order.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, static_cast<double>(maxPixelRatio_));
    const Vec2 wanted{std::round(static_cast<float>(cssWidth * ratio)), std::round(static_cast<float>(cssHeight * ratio))};
    // Stored before the early return, because the CSS size can change while the pixel size does
    // not: 400 at ratio 2 and 800 at ratio 1 both give 800.
    css_ = {static_cast<float>(cssWidth), static_cast<float>(cssHeight)};
    // Setting a canvas's size clears it even when the size is the same.
    if (wanted == size_) return;
    size_ = wanted;
    emscripten_set_canvas_element_size(kSelector, static_cast<int>(size_.x), static_cast<int>(size_.y));
}

Vec2 WebCanvas::ToPixels(double cssX, double cssY) const {
    const double sx = css_.x > 0 ? size_.x / css_.x : 1, sy = css_.y > 0 ? size_.y / css_.y : 1;
    // The page counts from the top; pointers count from the bottom.
    return {static_cast<float>(cssX * sx), static_cast<float>(size_.y - cssY * sy)};
}

std::string WebCanvas::RendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace evo
