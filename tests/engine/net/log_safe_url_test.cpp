/*
 * Checks that LogSafeUrl drops user info, query and fragment, and keeps scheme, host, port and
 * path.
 */
#include <gtest/gtest.h>

#include "engine/net/log_safe_url.h"

namespace evo {
namespace {

TEST(LogSafeUrl, KeepsHostAndPathDropsWhatMayCarrySecrets) {
    struct Case {
        const char* url;
        const char* safe;
    };
    // An '@' after the first slash of the path is not user info, and an address without a scheme
    // still loses its query.
    const Case cases[] = {
        {"https://api.example.test/v6/analytics/session", "https://api.example.test/v6/analytics/session"},
        {"https://h/v6/ads/request?&game_key=K&device_key=D", "https://h/v6/ads/request"},
        {"https://user:pass@h:8443/p#frag", "https://h:8443/p"},
        {"http://h?key=1", "http://h"},
        {"http://h/a@b", "http://h/a@b"},
        {"no-scheme/path?x", "no-scheme/path"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogSafeUrl(c.url), c.safe) << c.url;
}

}  // namespace
}  // namespace evo
