/*
 * Registers touch and mouse callbacks with the browser, turns their event types into pointer
 * phases and their positions into framebuffer pixels, and pushes the result into the sink. The
 * callbacks get the WebPointers as their user argument, so it must stay at one address while it
 * listens; the destructor removes them. Presses and lifts can also lead to OnGesture, which tries
 * to start the sound.
 */
#include "engine/backend/web/web_pointers.h"

#include <emscripten/html5.h>

#include "engine/backend/web/web_audio_unlock.h"

namespace evo {

namespace {

PointerPhase TouchPhase(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: return PointerPhase::Down;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: return PointerPhase::Move;
        case EMSCRIPTEN_EVENT_TOUCHEND: return PointerPhase::Up;
        // Of the touch events Listen registers, touchcancel is the one left for this case.
        default: return PointerPhase::Cancel;
    }
}

PointerPhase MousePhase(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN: return PointerPhase::Down;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: return PointerPhase::Move;
        // Listen registers mousedown, mousemove and mouseup, so what is left here is the release.
        default: return PointerPhase::Up;
    }
}

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* user) {
    auto& self = *static_cast<WebPointers*>(user);
    const PointerPhase phase = TouchPhase(eventType);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that did nothing; without this check, lifting one of two
        // fingers would push Up for both.
        if (!touch.isChanged) continue;
        self.Sink().Push(touch.identifier, phase, self.Canvas().ToPixels(touch.targetX, touch.targetY));
    }
    if (phase == PointerPhase::Up || phase == PointerPhase::Down) self.OnGesture();
    return EM_TRUE;
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* user) {
    auto& self = *static_cast<WebPointers*>(user);
    // Only the main button steers; a move is sent only while it is held (the source drops the rest).
    if (eventType != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != 0) return EM_FALSE;
    self.Sink().Push(WebPointerSource::kMouse, MousePhase(eventType), self.Canvas().ToPixels(event->targetX, event->targetY));
    if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) self.OnGesture();
    return EM_TRUE;
}

// Listens for `self`, or stops listening (nullptr).
void Listen(WebPointers* self) {
    const char* target = WebCanvas::kSelector;
    // A null callback removes the one registered for the same target and event, so one list of
    // calls serves both starting and stopping.
    const em_touch_callback_func touch = self ? OnTouch : nullptr;
    const em_mouse_callback_func mouse = self ? OnMouse : nullptr;
    emscripten_set_touchstart_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchmove_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchend_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(target, self, EM_TRUE, touch);
    emscripten_set_mousedown_callback(target, self, EM_TRUE, mouse);
    // Moves and releases outside the canvas still belong to a drag that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
}

}  // namespace

WebPointers::WebPointers(const WebCanvas& canvas, WebPointerSource& sink) : canvas_(canvas), sink_(sink) { Listen(this); }

WebPointers::~WebPointers() { Listen(nullptr); }

void WebPointers::OnGesture() {
    if (soundUnlocked_) return;
    // Stays false while ResumeWebAudio returns false, so the next gesture tries again; after one
    // success the call is skipped.
    soundUnlocked_ = ResumeWebAudio();
}

}  // namespace evo
