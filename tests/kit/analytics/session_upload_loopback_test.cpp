// The session upload and the cross-promotion request against a real HTTP server
// on 127.0.0.1, through the libcurl client. Frames are stepped until the
// server has what it should, within a bounded count.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/net/curl_web_client.h"
#include "kit/analytics/utils_ads.h"
#include "tests/kit/analytics/services_fixture.h"
#include "tests/support/loopback_back_office.h"

namespace evo::test {
namespace {

using BackOffice = LoopbackBackOffice;

// Swaps the scripted web client for libcurl; the rest of the kit root is the same as in the other
// service tests.
class BackOfficeLoopback : public ServicesFixture {
protected:
    // Replaces the production base set by the fixture's constructor, so it has to come before the
    // request address is built.
    void UseBase(const std::string& base) { KitSettings::Get().Set("URL_PROD", base); }
    // Steps frames until `done` holds; the bound keeps a hung transfer from hanging the suite.
    template <class F>
    void FramesUntil(F done) {
        // The condition is checked before each frame, so nothing is stepped if it already holds.
        // Yielding after a fruitless frame gives other threads a chance to move the transfer on.
        for (int i = 0; i < 2'000'000 && !done(); ++i) {
            Tick();
            if (!done()) std::this_thread::yield();
        }
        // A fatal assertion leaves only this function, and the caller carries on. After a timeout
        // RequestAd() therefore returns an empty answer, which is why the tests check the outer
        // optional themselves.
        ASSERT_TRUE(done()) << "not within the frame bound";
    }

    // Launches over libcurl with a cross-promotion request helper, and asks it for an ad.
    std::optional<std::optional<AdJson>>& RequestAd() {
        // Captured by reference and filled while Launch() runs the callback.
        UtilsAds* utils = nullptr;
        Launch(curl, [&](Scene& s, SceneObject& kitRoot) {
            utils = &s.CreateObject("Utils", &kitRoot).AddComponent<UtilsAds>();
        });
        Tick();
        // The member keeps the answer of an earlier call; without the reset the wait below would
        // end at once on that old value.
        answer.reset();
        utils->RequestAd([this](const std::optional<AdJson>& ad) { answer = ad; });
        FramesUntil([&] { return answer.has_value(); });
        return answer;
    }

    CurlWebClient curl{CurlWebClient::Options{2000, 5000}};
    // Empty until the callback runs; after that the inner optional is the ad, or null when the
    // request failed.
    std::optional<std::optional<AdJson>> answer;
};

TEST_F(BackOfficeLoopback, TheSessionUploadArrivesAsJsonWithItsMembersInOrder) {
    BackOffice office("{}");
    ASSERT_GT(office.port, 0);
    UseBase(office.Base());
    Launch(curl);
    Tick();
    analytics->OnGameStarted(2);
    analytics->OnGameFinished(true, 3);
    // Pausing is what sends the session; the test makes no explicit upload call. The game started
    // and won above gives nb_win 1 and the status WIN.
    scene->SetPaused(true);
    FramesUntil([&] { return !office.Requests().empty(); });

    const Received upload = office.Requests().at(0);
    EXPECT_EQ(upload.path, "/v6/analytics/session");
    EXPECT_EQ(upload.contentType, "application/json");
    // The ordered variant keeps members as they stand in the text. Plain nlohmann::json sorts its
    // keys, which would hide the order checked here.
    const auto doc = nlohmann::ordered_json::parse(upload.body);
    EXPECT_EQ(doc.begin().key(), "device_key");
    EXPECT_EQ((--doc.end()).key(), "session");
    EXPECT_EQ(doc["session"].begin().key(), "key");
    EXPECT_EQ((--doc["session"].end()).key(), "ads_banner");
    EXPECT_EQ(doc["session"]["nb_win"], 1);
    EXPECT_EQ(doc["session"]["games"][0]["status"], "WIN");
}

TEST_F(BackOfficeLoopback, ACrossPromotionRequestCarriesTheQueryAndItsAnswerArrives) {
    BackOffice office(R"({"data":{"game_key":"g","game_id":1,"video_id":2,"device_id":3,"link":"https://s.test","video":"https://v.test","name":"N"}})");
    UseBase(office.Base());
    const auto& got = RequestAd();
    ASSERT_TRUE(got.has_value());
    ASSERT_TRUE(got->has_value());
    EXPECT_EQ((*got)->name, "N");
    EXPECT_EQ((*got)->device_id, 3);
    const Received request = office.Requests().at(0);
    EXPECT_EQ(request.path, "/v6/ads/request");
    // The received query includes the question mark, and an ampersand precedes even the first
    // parameter.
    EXPECT_EQ(request.query.rfind("?&game_key=evo-run&game_version=", 0), 0u) << request.query;
    EXPECT_NE(request.query.find("&device_platform=2&device_key="), std::string::npos);
    EXPECT_NE(request.query.find("&device_advertising_id="), std::string::npos);
}

TEST_F(BackOfficeLoopback, ADownOrBrokenServerGivesNullAndTheGameGoesOn) {
    int closedPort = 0;
    {
        // A port that was free a moment ago and has nobody listening now.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays 0 from the zeroed struct, so bind() picks a free one and getsockname()
        // reads it back. The socket never listens and is closed, so a connection to that port is
        // refused.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
        ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
        closedPort = ntohs(address.sin_port);
        close(probe);
    }
    BackOffice garbage("<html>not json</html>");
    // Two failures are covered: no connection at all, and a server that answers with something
    // other than JSON.
    for (const std::string& base : {"http://127.0.0.1:" + std::to_string(closedPort) + "/v", garbage.Base()}) {
        UseBase(base);
        const auto& got = RequestAd();
        // The callback must run even on failure; only the ad inside is missing.
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->has_value()) << base;
        // A few more frames let an error that surfaces after the callback be counted.
        Ticks(3);
        EXPECT_EQ(scene->UncaughtErrorCount(), 0);
        scene.reset();
    }
}

}  // namespace
}  // namespace evo::test
