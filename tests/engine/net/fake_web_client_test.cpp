// The scripted client's rules: how patterns match and which rule answers.
#include <gtest/gtest.h>

#include "engine/net/fake_web_client.h"

namespace evo {
namespace {

TEST(FakeWebClientPattern, WildcardsMatchWholeAddresses) {
    struct Case {
        const char* pattern;
        const char* url;
        bool matches;
    };
    // A '*' stands for any run of characters, slashes included, and may be empty. The rest must
    // cover the address to its end: "*a*a*a" needs three a's, and "aXa" has two.
    const Case cases[] = {
        {"http://h/a", "http://h/a", true},
        {"http://h/a", "http://h/ab", false},
        {"http://h/*", "http://h/", true},
        {"http://h/*/session", "http://h/v6/analytics/session", true},
        {"http://h/*/session", "http://h/v6/session/x", false},
        {"*?*&game_key=*", "http://h/ads/request?&game_key=7", true},
        {"*a*a*a", "aXa", false},
        {"*", "", true},
        {"", "x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FakeWebClient::Matches(c.pattern, c.url), c.matches) << c.pattern << " vs " << c.url;
    }
}

TEST(FakeWebClientRules, LatestMatchingRuleOfTheSameMethodAnswers) {
    FakeWebClient web;
    web.Respond(WebMethod::Get, "http://h/*", {true, 200, "general", {}});
    // Both GET rules match this address; the one added later wins.
    web.Respond(WebMethod::Get, "http://h/exact", {true, 200, "exact", {}});
    // The newest rule matching /general, yet the GET to that address must pass it over because the
    // method differs.
    web.Respond(WebMethod::Post, "http://h/general", {true, 200, "posted", {}});
    std::string a, b, c;
    web.Get("http://h/exact", {}, [&](const WebResponse& r) { a = r.body; });
    web.Get("http://h/general", {}, [&](const WebResponse& r) { b = r.body; });
    web.Post("http://h/general", "", {}, [&](const WebResponse& r) { c = r.body; });
    // One answer is delivered per poll, so three requests need three polls.
    for (int i = 0; i < 3; ++i) web.Poll();
    EXPECT_EQ(a, "exact");
    EXPECT_EQ(b, "general");
    EXPECT_EQ(c, "posted");
    ASSERT_EQ(web.Sent().size(), 3u);
    // Sent() keeps the order of the calls, so the POST is third.
    EXPECT_EQ(web.Sent()[2].method, WebMethod::Post);
}

}  // namespace
}  // namespace evo
