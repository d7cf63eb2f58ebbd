#include "engine/backend/web/web_browser.h"

#include <emscripten.h>

namespace evo {

bool WebBrowser::Launch(const std::string& url) {
    // With noopener, window.open answers null even when the tab opened, so only a throw is a failure.
    return EM_ASM_INT(
               {
                   try {
                       window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer');
                       return 1;
                   } catch (e) {
                       return 0;
                   }
               },
               url.c_str()) != 0;
}

}  // namespace evo
