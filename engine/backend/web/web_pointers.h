#pragma once
// WebPointers: the canvas's touch and mouse events fed to a WebPointerSource.
// Every event is consumed (preventDefault), which together with the page's
// `touch-action: none` means no scrolling, no pinch zoom, no emulated mouse
// events and no 300 ms tap delay. The first touch or click also unlocks the
// page's sound, which browsers only allow from a gesture.

#include "engine/backend/web/web_canvas.h"
#include "engine/backend/web/web_pointer_source.h"

namespace evo {

class WebPointers {
public:
    // Listens on the canvas until destroyed; `canvas` and `sink` must outlive this.
    WebPointers(const WebCanvas& canvas, WebPointerSource& sink);
    ~WebPointers();
    WebPointers(const WebPointers&) = delete;
    WebPointers& operator=(const WebPointers&) = delete;

    const WebCanvas& Canvas() const { return canvas_; }
    WebPointerSource& Sink() { return sink_; }
    // Called from a gesture's handler: unlocks the sound once.
    void OnGesture();

private:
    const WebCanvas& canvas_;
    WebPointerSource& sink_;
    bool soundUnlocked_ = false;
};

}  // namespace evo
