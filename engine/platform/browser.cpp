/*
 * Checks the form of an address before Launch receives it, so a refused one is never handed to the
 * system.
 */
#include "engine/platform/browser.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/log.h"

namespace evo {

namespace {
// Only the text is lowered for the comparison, so the prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}
}  // namespace

bool IsBrowsableUrl(std::string_view url) {
    // Stays empty when neither scheme matches and also when nothing follows the scheme, so one
    // test below refuses both cases.
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme)) rest = url.substr(scheme.size());
    }
    // A rest such as "/x" or "?q" starts with the path or query, which means the host is missing.
    if (rest.empty() || rest.find_first_of("/?#") == 0) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Browser::OpenUrl(std::string_view url) {
    if (!IsBrowsableUrl(url)) {
        // The address itself is not logged: it may carry ids in its query.
        const std::string_view scheme = url.substr(0, std::min(url.find(':'), std::size_t{16}));
        Log::Warning("browser: refused to open an address starting '" + std::string(scheme) +
                     "'; only http and https addresses are opened");
        return false;
    }
    return Launch(std::string(url));
}

}  // namespace evo
