// The libcurl client against a real HTTP server that the test runs in-process on
// 127.0.0.1. Frames are stepped until the answer arrives, within a bounded count.
#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <thread>

#include "engine/core/scene.h"
#include "engine/net/curl_web_client.h"
#include "engine/net/web_request_system.h"

namespace evo {
namespace {

// An HTTP server on a free loopback port, listening from construction to destruction.
class LoopbackServer {
public:
    // Routes are set before the listening thread starts. Binding happens here and not on the
    // thread, so port is already known when the constructor returns and Url() can be used at once.
    LoopbackServer() {
        server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_param_value("who"), "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            // Joins two headers and the body with '|', so one string comparison in the test shows
            // that all three arrived.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Game") + "|" + req.body,
                            "text/plain");
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server fault", "text/plain");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello?who=moved"); });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the accept loop has begun would be lost, and join would hang.
        for (int i = 0; i < 10'000'000 && !server.is_running(); ++i) std::this_thread::yield();
    }
    // stop() makes listen_after_bind return, which lets join finish. The join is required:
    // destroying a thread that is still joinable ends the program.
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Members are destroyed in reverse order, so the scene goes first, while the client its system was
// given and the server are both still there.
struct CurlLoopback : ::testing::Test {
    LoopbackServer server;
    CurlWebClient web{CurlWebClient::Options{2000, 5000}};
    Scene scene;

    CurlLoopback() { scene.AddSystem<WebRequestSystem>(web); }

    // Steps frames until `response` is filled; the bound keeps a hung transfer from hanging the suite.
    void FramesUntil(const std::optional<WebResponse>& response) {
        for (int i = 0; i < 2'000'000 && !response; ++i) {
            scene.Tick(1 / 60.f);
            // Lets the server's thread run between frames without adding a fixed sleep to each
            // one.
            if (!response) std::this_thread::yield();
        }
        ASSERT_TRUE(response.has_value()) << "no answer within the frame bound";
    }
    // The callback keeps a reference to out, so the optional must outlive the request. The
    // response itself is copied into it.
    WebCallback Into(std::optional<WebResponse>& out) {
        return [&out](const WebResponse& r) { out = r; };
    }
};

TEST_F(CurlLoopback, GetAndPostReachTheServerAndAnswerOnALaterFrame) {
    // A failed bind gives a negative port; stopping here is clearer than a transport error later.
    ASSERT_GT(server.port, 0);
    std::optional<WebResponse> got, posted;
    web.Get(server.Url("/hello?who=runner"), {}, Into(got));
    web.Post(server.Url("/echo"), "{\"level\":3}", {{"Content-Type", "application/json"}, {"X-Game", "evo"}},
             Into(posted));
    // No frame has run yet, so neither callback may have been called.
    EXPECT_FALSE(got || posted);

    FramesUntil(got);
    // The POST may have been answered during the first wait; then this returns without running a
    // frame.
    FramesUntil(posted);
    EXPECT_TRUE(got->success);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hello runner");
    EXPECT_TRUE(got->error.empty());
    // 201 counts as success too, not just 200.
    EXPECT_TRUE(posted->success);
    EXPECT_EQ(posted->status, 201);
    EXPECT_EQ(posted->body, "application/json|evo|{\"level\":3}");
}

TEST_F(CurlLoopback, RedirectsAreFollowed) {
    std::optional<WebResponse> got;
    web.Get(server.Url("/moved"), {}, Into(got));
    FramesUntil(got);
    EXPECT_TRUE(got->success);
    // The body comes from /hello with the query that the redirect named, so the client followed it
    // there.
    EXPECT_EQ(got->body, "hello moved");
}

TEST_F(CurlLoopback, AServerErrorIsAFailureWithItsStatus) {
    std::optional<WebResponse> got;
    web.Get(server.Url("/broken"), {}, Into(got));
    FramesUntil(got);
    // The transfer itself worked, but a 500 still counts as a failure. The error text is made from
    // the status, and the body is passed on as well.
    EXPECT_FALSE(got->success);
    EXPECT_EQ(got->status, 500);
    EXPECT_EQ(got->error, "HTTP 500");
    EXPECT_EQ(got->body, "server fault");
}

TEST_F(CurlLoopback, AnUnreachablePortReportsTheTransportError) {
    int closedPort = 0;
    {
        // Lives just long enough to be given a free port. Its destructor stops listening at the
        // end of the block, so the request below finds nobody there.
        LoopbackServer gone;
        closedPort = gone.port;
    }
    std::optional<WebResponse> got;
    web.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/hello", {}, Into(got));
    FramesUntil(got);
    EXPECT_FALSE(got->success);
    // No HTTP answer came, so there is no status. The wording of the error is left open; it only
    // has to be present.
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->error.empty());
}

TEST_F(CurlLoopback, SettleBlocksOnTheSocketsUntilEveryAnswerIsIn) {
    std::optional<WebResponse> got, posted;
    web.Get(server.Url("/hello?who=quitter"), {}, Into(got));
    web.Post(server.Url("/echo"), "last", {}, Into(posted));
    // Bounded by the transfers' own timeout, not a clock of the test's.
    EXPECT_TRUE(web.Settle(std::chrono::seconds(30)));
    ASSERT_TRUE(got && posted);
    EXPECT_EQ(got->body, "hello quitter");
    EXPECT_EQ(posted->status, 201);
    EXPECT_EQ(web.PendingCount(), 0u);
}

TEST_F(CurlLoopback, ARequestAbandonedAtShutdownNeverCallsBack) {
    bool called = false;
    {
        // Destroyed at the end of the block with its request still open. It was neither polled nor
        // settled, and its destructor must not deliver an answer either.
        CurlWebClient shortLived;
        shortLived.Get(server.Url("/hello"), {}, [&](const WebResponse&) { called = true; });
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace evo
