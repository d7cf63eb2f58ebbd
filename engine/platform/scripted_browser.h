#pragma once
// ScriptedBrowser: records the addresses it is asked to open and launches nothing.

#include <string>
#include <vector>

#include "engine/platform/browser.h"

namespace evo {

class ScriptedBrowser final : public Browser {
public:
    // Every address handed over so far, in order.
    const std::vector<std::string>& Opened() const { return opened_; }

protected:
    bool Launch(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string> opened_;
};

}  // namespace evo
