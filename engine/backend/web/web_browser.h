#pragma once
// WebBrowser: opens checked http(s) addresses in a new tab, without giving the
// opened page a handle on the game's (noopener).

#include "engine/platform/browser.h"

namespace evo {

class WebBrowser final : public Browser {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace evo
