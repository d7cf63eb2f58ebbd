/*
 * Routes Escape and the browser's history events to WebBackKey::Press. The key callback and the
 * page script both hold this object as a raw pointer, so the destructor unhooks the two before it
 * goes.
 */
#include "engine/backend/web/web_back_key.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

namespace {

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* user) {
    if (std::strcmp(event->key, "Escape") != 0) return EM_FALSE;
    static_cast<evo::WebBackKey*>(user)->Press();
    // True makes Emscripten suppress the browser's default action for the key.
    return EM_TRUE;
}

}  // namespace

// Called by the page's popstate listener with the WebBackKey it was given.
extern "C" EMSCRIPTEN_KEEPALIVE void EvoWebBackPressed(evo::WebBackKey* key) { key->Press(); }

namespace evo {

WebBackKey::WebBackKey(BackButton& back) : back_(back) {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKeyDown);
    EM_ASM(
        {
            const key = $0;
            const arm = function() { history.pushState({evoBack : true}, document.title); };
            Module.evoBackKey = function() {
                Module._EvoWebBackPressed(key);
                // Going back has used up the page's entry, so a new one is needed to catch the
                // next back.
                arm();
            };
            window.addEventListener('popstate', Module.evoBackKey);
            window.addEventListener('pointerdown', arm, {once : true, capture : true});
        },
        this);
}

WebBackKey::~WebBackKey() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    // Removal needs the very function object that was added, which is why it is kept on Module.
    EM_ASM({ window.removeEventListener('popstate', Module.evoBackKey); });
}

}  // namespace evo
