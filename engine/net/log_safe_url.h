#pragma once
// LogSafeUrl: the part of an address that may go to the log. Queries and
// fragments may carry device ids and keys, and user info may carry a password,
// so only the scheme, host, port and path are kept.

#include <string>
#include <string_view>

namespace evo {

// "https://host:port/path" of `url`, without user info, query or fragment.
std::string LogSafeUrl(std::string_view url);

}  // namespace evo
