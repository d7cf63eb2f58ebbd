/*
 * Keeps one shared size callback and asks it afresh on each call, falling back to the reference
 * size when empty.
 */
#include "core/screen_size.h"

namespace evo {

namespace {
std::function<ScreenSize()>& Source() {
    static std::function<ScreenSize()> source;
    return source;
}
}  // namespace

ScreenSize CurrentScreenSize() { return Source() ? Source()() : kReferenceScreen; }

void SetScreenSizeSource(std::function<ScreenSize()> source) { Source() = std::move(source); }

}  // namespace evo
