// How completions reach the game: from the frame's poll, one per frame, never
// inside the call that started the request.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/net/fake_web_client.h"
#include "engine/net/web_request_system.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

// The scene is declared after web, so it is destroyed first, while the client its system was given
// still exists.
struct WebDelivery : ::testing::Test {
    FakeWebClient web;
    Scene scene;
    std::vector<std::string> delivered;  // "<frame>:<body or error>"

    // The system polls the client in each tick, so in these tests answers come out only through
    // Frame().
    WebDelivery() { scene.AddSystem<WebRequestSystem>(web); }
    void Frame() { scene.Tick(1 / 60.f); }
    WebCallback Record() {
        return [this](const WebResponse& r) {
            // The count is read while the callback runs; an answer delivered by the first Frame()
            // is marked 1.
            delivered.push_back(std::to_string(scene.Clock().FrameCount()) + ":" + (r.success ? r.body : r.error));
        };
    }
};

TEST_F(WebDelivery, CompletionArrivesInTheFramePollNeverInsideTheCall) {
    // The last argument is the number of polls until the answer: 3 here and 1 below, so the POST
    // arrives first although it was started second.
    web.Respond(WebMethod::Get, "http://host/slow", {true, 200, "late", {}}, 3);
    web.Respond(WebMethod::Post, "http://host/fast", {true, 201, "soon", {}}, 1);
    web.Get("http://host/slow", {}, Record());
    web.Post("http://host/fast", "{}", {}, Record());
    EXPECT_TRUE(delivered.empty());

    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(delivered, (std::vector<std::string>{"1:soon", "3:late"}));
    EXPECT_EQ(web.PendingCount(), 0u);
}

TEST_F(WebDelivery, TwoFinishingTogetherAreDeliveredOnTwoFramesInStartOrder) {
    // Both are ready at poll 2, but a frame delivers one callback, so b waits for frame 3.
    web.Respond(WebMethod::Get, "http://host/*", {true, 200, "", {}}, 2);
    web.Get("http://host/a", {}, [&](const WebResponse&) { delivered.push_back("a@" + std::to_string(scene.Clock().FrameCount())); });
    web.Get("http://host/b", {}, [&](const WebResponse&) { delivered.push_back("b@" + std::to_string(scene.Clock().FrameCount())); });
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(delivered, (std::vector<std::string>{"a@2", "b@3"}));
}

TEST_F(WebDelivery, FireAndForgetRequestsTakeNoFramesDelivery) {
    web.Respond(WebMethod::Post, "http://host/upload", {true, 200, "", {}});
    web.Respond(WebMethod::Get, "http://host/ad", {true, 200, "ad", {}});
    // Has no callback to deliver. If it used up the first frame's delivery, the ad would arrive as
    // "2:ad".
    web.Post("http://host/upload", "{}", {}, nullptr);
    web.Get("http://host/ad", {}, Record());
    Frame();
    EXPECT_EQ(delivered, (std::vector<std::string>{"1:ad"}));
    EXPECT_EQ(web.PendingCount(), 0u);
}

TEST_F(WebDelivery, FailuresCarryTheirErrorText) {
    web.Respond(WebMethod::Get, "http://host/broken", {false, 500, "oops", "HTTP 500"});
    WebResponse seen;
    web.Get("http://host/broken", {}, [&](const WebResponse& r) { seen = r; });
    // No rule matches, so the fake answers with an error of its own. Its text leaves out the
    // query, which keeps the device key out of messages.
    web.Get("http://host/unknown?device_key=SECRET", {}, Record());
    Frame();
    // The scripted failure takes the first frame's delivery, so the unknown address is reported on
    // frame 2.
    Frame();
    EXPECT_FALSE(seen.success);
    EXPECT_EQ(seen.status, 500);
    EXPECT_EQ(seen.error, "HTTP 500");
    EXPECT_EQ(seen.body, "oops");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], "2:no scripted response for http://host/unknown");
}

TEST_F(WebDelivery, UnsafeRequestsAreRefusedOnALaterFrameAndNeverSent) {
    struct Case {
        const char* what;
        std::string url;
        WebHeaders headers;
        const char* error;
    };
    // Each error is the start of the expected text; some rows give it in full, others just the
    // part that names the kind of refusal.
    const Case cases[] = {
        {"file scheme", "file:///etc/passwd", {}, "unsupported address 'file:///etc/passwd' (only http and https)"},
        {"no scheme", "host/path", {}, "unsupported address"},
        {"line break in address", "http://host/a\r\nHost: other", {}, "malformed address 'http://host/a\r\nHost: other'"},
        {"space in address", "http://host/a b", {}, "malformed address"},
        {"line break in value", "http://host/a", {{"X-Id", "1\r\nCookie: stolen"}}, "malformed header 'X-Id'"},
        {"colon in name", "http://host/a", {{"X-Id: 2", "1"}}, "malformed header"},
        {"empty name", "http://host/a", {{"", "1"}}, "malformed header"},
    };
    // Matches every address with a success, so a failure below can only come from the checks made
    // before sending.
    web.Respond(WebMethod::Get, "*", {true, 200, "", {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebResponse seen;
        bool called = false;
        web.Get(c.url, c.headers, [&](const WebResponse& r) {
            seen = r;
            called = true;
        });
        // Even a refusal known at once must wait for a frame, so callers never see their callback
        // run inside Get.
        EXPECT_FALSE(called);
        Frame();
        ASSERT_TRUE(called);
        EXPECT_FALSE(seen.success);
        // rfind with position 0 can only match at the start, so a result of 0 means the text
        // begins with the expected error.
        EXPECT_EQ(seen.error.rfind(c.error, 0), 0u) << seen.error;
    }
    // Refused requests are not recorded as sent, though each one did get its callback.
    EXPECT_TRUE(web.Sent().empty());
}

TEST_F(WebDelivery, UppercaseSchemeAndHeadersPassThrough) {
    web.Respond(WebMethod::Post, "HTTPS://host/session", {true, 200, "ok", {}});
    web.Post("HTTPS://host/session", "{\"a\":1}", {{"Content-Type", "application/json"}}, Record());
    Frame();
    EXPECT_EQ(delivered, (std::vector<std::string>{"1:ok"}));
    ASSERT_EQ(web.Sent().size(), 1u);
    EXPECT_EQ(web.Sent()[0].body, "{\"a\":1}");
    EXPECT_EQ(web.Sent()[0].headers[0].value, "application/json");
}

TEST_F(WebDelivery, AThrowingCallbackIsReportedAndTheNextStillArrives) {
    LogCapture log;
    web.Respond(WebMethod::Get, "http://host/*", {true, 200, "x", {}});
    web.Get("http://host/a", {}, [](const WebResponse&) { throw std::runtime_error("bad answer"); });
    web.Get("http://host/b", {}, Record());
    Frame();
    // The exception is caught within the frame, then counted and logged. It used that frame's
    // delivery, so the second answer comes on frame 2.
    EXPECT_EQ(scene.UncaughtErrorCount(), 1);
    EXPECT_TRUE(log.Contains("a web request callback: bad answer"));
    Frame();
    EXPECT_EQ(delivered, (std::vector<std::string>{"2:x"}));
}

TEST_F(WebDelivery, ARequestStartedInsideACallbackWaitsForALaterFrame) {
    web.Respond(WebMethod::Get, "http://host/*", {true, 200, "y", {}});
    // The second request starts during poll 1 and is answered at poll 2; it must not be completed
    // by the poll that is still running.
    web.Get("http://host/first", {}, [&](const WebResponse&) { web.Get("http://host/second", {}, Record()); });
    Frame();
    EXPECT_TRUE(delivered.empty());
    Frame();
    EXPECT_EQ(delivered, (std::vector<std::string>{"2:y"}));
}

// Settle, as the game quits: what has finished goes out without a wait, and
// running requests are waited for in the backend's waits, within the budget.
TEST(WebSettle, DeliversWhatIsPendingAndWaitsOnlyForRunningRequests) {
    using std::chrono::milliseconds;
    struct Case {
        const char* what;
        std::vector<std::string> urls;  // a trailing '!' sends it fire-and-forget
        int pollsToAnswer;
        milliseconds budget;
        bool settled;
        int delivered;
        int waits;
    };
    // Settle polls before it waits, so an answer due at poll 1 needs no wait and one due at poll 3
    // needs two. A budget of 50 ms in steps of 10 ms allows five waits. With no budget there is
    // one round without a wait, and an answer due at poll 2 stays pending.
    const Case cases[] = {
        {"a refused fire-and-forget upload", {"no-scheme/session!"}, 1, milliseconds(3000), true, 0, 0},
        {"two answered together, in one call", {"http://h/a", "http://h/b"}, 1, milliseconds(3000), true, 2, 0},
        {"an answer two polls away", {"http://h/a", "http://h/b!"}, 3, milliseconds(3000), true, 1, 2},
        {"an answer past the budget", {"http://h/slow"}, 500, milliseconds(50), false, 0, 5},
        {"no budget: only what has finished", {"http://h/a"}, 2, milliseconds(0), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeWebClient web;
        // Each wait takes 10 ms off the budget, which makes the expected number of waits exact.
        web.SetWaitStep(milliseconds(10));
        web.Respond(WebMethod::Post, "http://h/*", {true, 200, "", {}}, c.pollsToAnswer);
        int delivered = 0;
        for (const std::string& url : c.urls) {
            const bool forget = url.back() == '!';
            // The '!' is a mark for the test alone and is cut off before sending. An empty
            // callback makes the request fire-and-forget.
            web.Post(forget ? url.substr(0, url.size() - 1) : url, "{}", {},
                     forget ? WebCallback() : [&](const WebResponse&) { ++delivered; });
        }
        EXPECT_EQ(web.Settle(c.budget), c.settled);
        // The return value must agree with the queue: true exactly when nothing is pending.
        EXPECT_EQ(web.PendingCount() == 0, c.settled);
        // Both answers of the second case come out of one Settle call; the limit of one per frame
        // does not apply here.
        EXPECT_EQ(delivered, c.delivered);
        EXPECT_EQ(web.Waits(), c.waits);
    }
}

}  // namespace
}  // namespace evo
