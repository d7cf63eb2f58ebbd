#pragma once
// The screen's size in pixels, as the platform reports it. Until the platform
// sets a source, the reference layout size stands in (headless runs, tests).

#include <functional>

namespace evo {

struct ScreenSize {
    float width = 0;
    float height = 0;
};

// The portrait layout size that the user interface is authored for.
inline constexpr ScreenSize kReferenceScreen{1248, 2688};

// The current screen size.
ScreenSize CurrentScreenSize();
// Where the size comes from; an empty function restores the reference size.
void SetScreenSizeSource(std::function<ScreenSize()> source);

}  // namespace evo
