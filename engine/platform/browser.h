#pragma once
// Browser: opens web addresses in the system browser. Only http and https
// addresses are handed over; anything else (javascript:, file:, intent:...) is
// refused with a log line, since addresses come from the back office and content.

#include <string>
#include <string_view>

namespace evo {

// Whether `url` is http:// or https:// (any case) with a host, and free of spaces and control characters.
bool IsBrowsableUrl(std::string_view url);

class Browser {
public:
    virtual ~Browser() = default;
    // Opens `url`; false when it was refused or could not be handed over.
    bool OpenUrl(std::string_view url);

protected:
    // Hands a checked address to the system.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace evo
