/*
 * Turns the browser's visibility events into scene pauses and a one-shot flag for the frame clock.
 * Change ignores a repeated state, and TakeShown clears the flag as it reads it, so one return to
 * the page resets the clock once.
 */
#include "engine/backend/web/web_visibility.h"

#include <emscripten/html5.h>

#include "engine/core/scene.h"
#include "engine/platform/log.h"

namespace evo {

namespace {
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    static_cast<WebVisibility*>(user)->Change(event->hidden != 0);
    return EM_FALSE;
}
}  // namespace

WebVisibility::WebVisibility(Scene& scene, WebPointerSource& pointers) : scene_(scene), pointers_(pointers) {
    EmscriptenVisibilityChangeEvent now{};
    // A page opened hidden is recorded, but the scene is not paused here; the frame loop skips its
    // ticks through Hidden().
    if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = now.hidden != 0;
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
}

WebVisibility::~WebVisibility() { emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr); }

void WebVisibility::Change(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    // The cancels wait in the source's queue until its next Poll.
    if (hidden) pointers_.CancelAll();
    else shown_ = true;
    Log::Info(hidden ? "page hidden: the game pauses" : "page shown: the game resumes");
    scene_.SetPaused(hidden);
}

bool WebVisibility::TakeShown() {
    const bool shown = shown_;
    shown_ = false;
    return shown;
}

}  // namespace evo
