// An answer of the back office: read into a cross-promotion record, or refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kit/analytics/ad_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    evo::ParseAdAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
