#pragma once
// Privacy: one advertising partner of the consent window and its privacy page.

#include <string>

namespace evo {

struct Privacy {
    std::string label;
    // The partner's privacy-policy page (a setting of the build).
    std::string link;
    // Listed in the window.
    bool display = true;
};

}  // namespace evo
