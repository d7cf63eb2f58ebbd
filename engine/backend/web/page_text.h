#pragma once
// TakePageText: the text a preceding EM_ASM block left in Module.evoText,
// copied into a string (as UTF-8) and cleared from the page.

#include <emscripten.h>

#include <string>

namespace evo {

inline std::string TakePageText() {
    const int length = EM_ASM_INT({ return lengthBytesUTF8(String(Module.evoText || "")); });
    std::string text(static_cast<std::size_t>(length), '\0');
    // The terminator lands on the string's own closing '\0'.
    EM_ASM(
        {
            stringToUTF8(String(Module.evoText || ""), $0, $1);
            delete Module.evoText;
        },
        text.data(), length + 1);
    return text;
}

}  // namespace evo
