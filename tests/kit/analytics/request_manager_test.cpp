// Back-office addresses and request delivery.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "kit/analytics/percent_encode.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

// Escaping works on bytes: "é" is two bytes in UTF-8 and becomes two escapes. The percent sign is
// escaped as well, otherwise "100%" could not be told from the start of an escape.
TEST(PercentEncode, KeepsUnreservedAndEscapesEverythingElse) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"abcXYZ019-_.~", "abcXYZ019-_.~"},
        {"a&b=c", "a%26b%3Dc"},
        {"id#frag", "id%23frag"},
        {"two words", "two%20words"},
        {"100%", "100%25"},
        {"é", "%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

class Requests : public ServicesFixture {};

TEST_F(Requests, AddressesUseTheProductionBaseUnlessDevModeAsksOtherwise) {
    EXPECT_EQ(RequestManager::GetUrlEmpty("analytics/session"), "https://office.test/v6/analytics/session");
    // The flag is static and outlives the test; the fixture's destructor sets it back to false.
    RequestManager::DEV_MODE = true;
    EXPECT_EQ(RequestManager::GetUrlEmpty("analytics/session"), "https://dev.test/v6/analytics/session");
    // The second argument picks the production base even while DEV_MODE is on.
    EXPECT_EQ(RequestManager::GetUrlEmptyStatic("analytics/session", true), "https://office.test/v6/analytics/session");
}

TEST_F(Requests, TheQueryCarriesEveryIdentifierEncodedInItsOrder) {
    platform.device.deviceId = "dev&ice#1";
    platform.app.version = "1.2 beta";
    Launch();
    // The data manager exists only after Launch(), unlike the device and app values, which are set
    // ahead of it.
    data->SetAdvertisingId("ad=id");
    const std::string url = requests->GetUrl("ads/request", "&extra=1");
    // Values are encoded one by one, while the extra part is appended as it stands, with its own
    // ampersand. An empty A/B value keeps its parameter.
    const std::string expectedQuery = "?&game_key=evo-run&game_version=1.2%20beta&game_ab_testing=&device_platform=2"
                                      "&device_key=" + PercentEncode(config.deviceKey()) +
                                      "&device_advertising_id=ad%3Did&extra=1";
    EXPECT_EQ(url, "https://office.test/v6/ads/request" + expectedQuery);
    EXPECT_NE(url.find("&device_key=dev%26ice%231"), std::string::npos);
    // An unescaped '#' would start the fragment, and everything after it would be missing from the
    // query.
    EXPECT_EQ(url.find('#'), std::string::npos);
}

TEST_F(Requests, TwoAnswersOfOneFrameArriveOnTwoFrames) {
    web.Respond(WebMethod::Get, "*first*", {true, 200, "one", {}});
    web.Respond(WebMethod::Get, "*second*", {true, 200, "two", {}});
    Launch();
    std::vector<std::string> got;
    auto into = [&](const std::optional<std::string>& json) { got.push_back(json.value_or("<null>")); };
    requests->SendGet("https://office.test/v6/first", into);
    requests->SendGet("https://office.test/v6/second", into);
    // Sending never calls back on the spot; the first answer needs a frame, and the second waits
    // for another although both were requested together.
    EXPECT_TRUE(got.empty());
    Tick();
    EXPECT_EQ(got, std::vector<std::string>{"one"});
    Tick();
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two"}));
}

TEST_F(Requests, AFailureGivesNullAndLogsOnlyWithRequestLogsWithoutTheQuery) {
    web.Respond(WebMethod::Get, "*", {false, 500, "oops", "HTTP 500"});
    Launch();
    // Set after the launch: the categories are read while requests run, so a test can switch them
    // between two sends.
    config.activeLogs = QZLogCategories::Requests;
    LogCapture log;
    // The outer optional tells whether the callback ran, the inner one is the answer it got, null
    // on failure.
    std::optional<std::optional<std::string>> got;
    requests->SendGet(requests->GetUrl("ads/request", ""), [&](const std::optional<std::string>& json) { got = json; });
    Tick();
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->has_value());
    EXPECT_TRUE(log.Contains("[Corelane - Request][GET] https://office.test/v6/ads/request"));
    EXPECT_TRUE(log.Contains("[GET][ERROR] https://office.test/v6/ads/request HTTP 500"));
    // The address passed in does carry the device key in its query, so finding none shows that the
    // log stops before the query.
    EXPECT_FALSE(log.Contains("device_key"));

    config.activeLogs = QZLogCategories::AdsVerbose;
    log.Clear();
    // The request fails again, this time with no callback to tell and with a log category that
    // does not cover requests.
    requests->SendGet("https://office.test/v6/x", nullptr);
    Tick();
    EXPECT_FALSE(log.Contains("[Corelane - Request]"));
}

TEST_F(Requests, APostIsJsonWithItsBody) {
    Launch();
    requests->SendPost("https://office.test/v6/analytics/session", "{\"a\":1}", nullptr);
    // The fake client lists the request as soon as it is sent, with no frame in between.
    ASSERT_EQ(web.Sent().size(), 1u);
    const WebRequest& sent = web.Sent()[0];
    EXPECT_EQ(sent.method, WebMethod::Post);
    EXPECT_EQ(sent.body, "{\"a\":1}");
    ASSERT_EQ(sent.headers.size(), 1u);
    EXPECT_EQ(sent.headers[0].name, "Content-Type");
    EXPECT_EQ(sent.headers[0].value, "application/json");
}

TEST_F(Requests, TheAdvertisingIdIsStoredWhenThePlatformAnswersOne) {
    // The answer is scripted before the launch and reaches the data manager only some frames
    // later, hence the empty id at first.
    platform.advertisingId.SetAnswer({"aaaa-bbbb", true, {}});
    Launch();
    EXPECT_EQ(data->GetAdvertisingId(), "");
    Ticks(3);
    EXPECT_EQ(data->GetAdvertisingId(), "aaaa-bbbb");
}

TEST_F(Requests, AnEmptyAdvertisingIdKeepsTheStoredOne) {
    platform.advertisingId.SetAnswer({"", false, "limited"});
    Launch();
    // Stored before the frames in which the platform answers, so an empty id written over it would
    // be noticed.
    data->SetAdvertisingId("kept");
    Ticks(3);
    EXPECT_EQ(data->GetAdvertisingId(), "kept");
}

}  // namespace
}  // namespace evo::test
