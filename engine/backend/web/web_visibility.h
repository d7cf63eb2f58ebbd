#pragma once
// WebVisibility: the page being hidden (another tab, the phone locked, the app
// switched) pauses the scene at once — its pause hooks run, so the session is
// uploaded and the store flushed before the browser stops the page's frames —
// and showing it again resumes. Held pointers are cancelled on hiding.

#include "engine/backend/web/web_pointer_source.h"

namespace evo {

class Scene;

class WebVisibility {
public:
    // Listens until destroyed; `scene` and `pointers` must outlive this.
    WebVisibility(Scene& scene, WebPointerSource& pointers);
    ~WebVisibility();
    WebVisibility(const WebVisibility&) = delete;
    WebVisibility& operator=(const WebVisibility&) = delete;

    // Whether the page is hidden now.
    bool Hidden() const { return hidden_; }
    // Called by the page's event.
    void Change(bool hidden);
    // Whether the page was shown again since the last call (the frame clock must skip the time away).
    bool TakeShown();

private:
    Scene& scene_;
    WebPointerSource& pointers_;
    bool hidden_ = false;
    bool shown_ = false;
};

}  // namespace evo
