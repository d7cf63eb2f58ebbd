/*
 * Cuts an address down by searching for its delimiters in turn. The query and fragment go first,
 * so a '/', '@' or "://" inside them cannot mislead the later searches.
 */
#include "engine/net/log_safe_url.h"

namespace evo {

std::string LogSafeUrl(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = url.find("://");
    const std::size_t authorityStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t pathStart = url.find('/', authorityStart);
    std::string_view authority = url.substr(authorityStart, pathStart == std::string_view::npos
                                                                ? std::string_view::npos
                                                                : pathStart - authorityStart);
    // The last '@' counts, so "u:p@q@host" leaves "host"; one in the path is outside `authority`
    // and stays.
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string safe(url.substr(0, authorityStart));
    safe += authority;
    if (pathStart != std::string_view::npos) safe += url.substr(pathStart);
    return safe;
}

}  // namespace evo
