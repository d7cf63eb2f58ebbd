#pragma once
// WebBackKey: the browser's back (the phone's back gesture or button, the back
// key of a desktop browser) and Escape press the scene's BackButton instead of
// leaving the page. After the player's first touch the page adds one history
// entry of its own; going back pops it, presses the button and adds it again.
// Browsers only honour an entry added after a user gesture, hence the wait.

#include "engine/backend/back_button.h"

namespace evo {

class WebBackKey {
public:
    // Listens until destroyed; `back` must outlive this.
    explicit WebBackKey(BackButton& back);
    ~WebBackKey();
    WebBackKey(const WebBackKey&) = delete;
    WebBackKey& operator=(const WebBackKey&) = delete;

    // Called by the page's history and key events.
    void Press() { back_.Press(); }

private:
    BackButton& back_;
};

}  // namespace evo
