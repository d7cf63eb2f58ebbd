/*
 * Reads and writes the page's localStorage through inline JavaScript. Strings go in as pointers to
 * UTF-8 text and come back through one shared slot, Module.evoText, from which TakePageText takes
 * them, so each string is collected before the next is placed there.
 */
#include "engine/prefs/browser_storage_area.h"

#include <emscripten.h>

#include "engine/backend/web/page_text.h"

namespace evo {

std::vector<std::pair<std::string, std::string>> BrowserStorageArea::Entries(std::string_view prefix) const {
    const std::string wanted(prefix);
    // The matching keys are listed once on the page, then fetched one by one.
    const int count = EM_ASM_INT(
        {
            try {
                const prefix = UTF8ToString($0);
                Module.evoStorageEntries = Object.keys(localStorage).filter(k => k.startsWith(prefix));
                return Module.evoStorageEntries.length;
            } catch (e) {
                // The empty list goes with the count of 0, so nothing is fetched when storage is
                // refused.
                Module.evoStorageEntries = [];
                return 0;
            }
        },
        wanted.c_str());
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        EM_ASM({ Module.evoText = Module.evoStorageEntries[$0]; }, i);
        std::string key = TakePageText();
        EM_ASM({ Module.evoText = localStorage.getItem(Module.evoStorageEntries[$0]); }, i);
        std::string value = TakePageText();
        entries.emplace_back(std::move(key), std::move(value));
    }
    // The key list serves this call alone and would otherwise stay on Module.
    EM_ASM({ delete Module.evoStorageEntries; });
    return entries;
}

// setItem throws when the quota is exceeded or storage is blocked; the catch turns that into
// false.
bool BrowserStorageArea::Set(std::string_view key, std::string_view value) {
    // UTF8ToString reads up to a zero byte, which a string_view need not end with, hence the
    // copies.
    const std::string k(key), v(value);
    return EM_ASM_INT(
               {
                   try {
                       localStorage.setItem(UTF8ToString($0), UTF8ToString($1));
                       return 1;
                   } catch (e) {
                       return 0;
                   }
               },
               k.c_str(), v.c_str()) != 0;
}

void BrowserStorageArea::Remove(std::string_view key) {
    const std::string k(key);
    EM_ASM(
        {
            try {
                localStorage.removeItem(UTF8ToString($0));
            } catch (e) {
            }
        },
        k.c_str());
}

}  // namespace evo
