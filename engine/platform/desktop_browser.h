#pragma once
// DesktopBrowser: opens addresses through a launcher, by default the desktop's
// opener (xdg-open) started without a shell, the address as one argument.

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/browser.h"

namespace evo {

class DesktopBrowser final : public Browser {
public:
    using Launcher = std::function<bool(const std::string& url)>;
    explicit DesktopBrowser(Launcher launcher = OpenWithDesktopOpener) : launcher_(std::move(launcher)) {}

    // Starts `xdg-open url` detached.
    static bool OpenWithDesktopOpener(const std::string& url);

protected:
    bool Launch(const std::string& url) override { return launcher_(url); }

private:
    Launcher launcher_;
};

// Starts `arguments[0]` (searched in PATH unless it holds a '/') with `arguments`,
// detached so that it never becomes a zombie of the game; false, with a log line, when it cannot be found or started.
bool SpawnDetached(const std::vector<std::string>& arguments);

}  // namespace evo
