/*
 * Answers each request with null, which callers must already handle.
 */
#include "core/null_keyboard.h"

namespace evo {

std::shared_ptr<KeyboardHandle> NullKeyboard::Open(const KeyboardRequest& request) {
    (void)request;
    return nullptr;
}

}  // namespace evo
