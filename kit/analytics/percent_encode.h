#pragma once
// PercentEncode: a value made safe to append to a URL query. Identifiers come
// from the device, the store and the back office; one holding "&", "#" or a
// space would otherwise change the request that is sent.

#include <string>
#include <string_view>

namespace evo {

// `value` with every byte outside A-Z a-z 0-9 - _ . ~ written as %XX (upper-case hex).
std::string PercentEncode(std::string_view value);

}  // namespace evo
