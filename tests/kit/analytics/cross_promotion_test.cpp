// The cross-promotion view: fetching a house ad, playing it, and its store link.
#include <string>

#include "engine/ui/button.h"
#include "kit/analytics/ads.h"
#include "kit/analytics/utils_ads.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

// The link is pasted into the JSON without escaping, so it must not hold quotes or backslashes.
// The game key contains an ampersand on purpose: it has to come back as k%261 in the reported
// address.
std::string AdAnswer(const std::string& link) {
    return R"({"data":{"game_key":"k&1","game_id":7,"video_id":8,"device_id":9,"link":")" + link +
           R"(","video":"https://cdn.test/v.mp4","name":"Other Game"}})";
}

class CrossPromotion : public ServicesFixture {
protected:
    void LaunchView() {
        // The fields are wired inside the callback, so the view has its helper, button and label
        // before the first frame.
        Launch([this](Scene& s, SceneObject& kitRoot) {
            SceneObject& object = s.CreateObject("CrossPromo", &kitRoot);
            utils = &s.CreateObject("Utils", &object).AddComponent<UtilsAds>();
            box = &s.CreateObject("Box", &object).AddComponent<Button>();
            name = &s.CreateObject("Name", &box->Owner()).AddComponent<Text>();
            view = &object.AddComponent<Ads>();
            view->utilsAds = utils;
            view->button = box;
            view->nameGame = name;
        });
    }
    void Click() { box->OnClick().Invoke(*scene, box, "OnClick"); }

    UtilsAds* utils = nullptr;
    Button* box = nullptr;
    Text* name = nullptr;
    Ads* view = nullptr;
};

TEST_F(CrossPromotion, TheAdArrivesPlaysAndReportsWithItsIds) {
    web.Respond(WebMethod::Get, "https://office.test/v6/ads/request?&game_key=evo-run&*", {true, 200,
                AdAnswer("https://store.test/other"), {}});
    // A tenth of a second is about 6 frames at 1/60 s, so the 10 frames after Show() leave room
    // for the video to get ready.
    services.video.SetPrepareSeconds(0.1f);
    LaunchView();
    // The box is already parked off screen before any frame has run.
    EXPECT_FLOAT_EQ(box->GetTransform().LocalPosition().x, -Ads::kOffScreen);
    Ticks(2);
    ASSERT_TRUE(view->ad.has_value());
    EXPECT_EQ(view->ad->game_id, 7);
    EXPECT_EQ(name->GetText(), "Other Game");
    EXPECT_EQ(services.video.Url(), "https://cdn.test/v.mp4");

    view->Show();
    Ticks(10);
    EXPECT_FALSE(view->WillShow());
    EXPECT_TRUE(services.video.IsPlaying());
    EXPECT_FLOAT_EQ(box->GetTransform().LocalPosition().x, 0);
    const std::string display = web.Sent().back().url;
    // A search from the end limited to position 0 can only match at the start, so a result of 0
    // means the address has this prefix.
    EXPECT_EQ(display.rfind("https://office.test/v6/ads/display?&game_key=", 0), 0u) << display;
    EXPECT_NE(display.find("&ads_game_key=k%261&ads_game_id=7&ads_device_id=9&ads_video_id=8"), std::string::npos);

    Click();
    EXPECT_EQ(platform.browser.Opened(), std::vector<std::string>{"https://store.test/other"});
    EXPECT_EQ(web.Sent().back().url.rfind("https://office.test/v6/ads/click?", 0), 0u);
}

TEST_F(CrossPromotion, OnlyWebLinksAreOpened) {
    // The ad itself is still accepted with each of these links, the empty one included; only the
    // click must do nothing.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", ""}) {
        web.Respond(WebMethod::Get, "*ads/request*", {true, 200, AdAnswer(link), {}});
        LaunchView();
        Ticks(2);
        ASSERT_TRUE(view->ad.has_value()) << link;
        Click();
        EXPECT_TRUE(platform.browser.Opened().empty()) << link;
        // Ends the old scene before the next launch; `view` and `box` dangle until LaunchView()
        // sets them again.
        scene.reset();
    }
}

TEST_F(CrossPromotion, NoAdOrGarbageRetriesEveryFiveSecondsAndTheGameGoesOn) {
    const WebResponse answers[] = {
        {true, 200, "not json", {}},
        {true, 200, R"({"data":"x"})", {}},
        {true, 200, R"({"data":{"game_id":"seven"}})", {}},
        {false, 0, "", "connection refused"},
    };
    for (const WebResponse& answer : answers) {
        web.Respond(WebMethod::Get, "*ads/request*", answer);
        // The web client outlives each scene and keeps its list of sent requests, so the counts
        // are taken relative to this one.
        const std::size_t before = web.Sent().size();
        LaunchView();
        Ticks(2);
        EXPECT_FALSE(view->ad.has_value()) << answer.body;
        EXPECT_EQ(web.Sent().size() - before, 1u);
        // 2 + 240 frames are about 4.03 s, still short of the retry; the next 65 bring it to about
        // 5.12 s, just past it.
        Ticks(4 * 60);
        EXPECT_EQ(web.Sent().size() - before, 1u);
        Ticks(65);
        EXPECT_EQ(web.Sent().size() - before, 2u) << answer.body;
        EXPECT_EQ(scene->UncaughtErrorCount(), 0);
        scene.reset();
    }
}

TEST_F(CrossPromotion, WithoutABackOfficeIdNothingIsRequested) {
    config.gameQzId.clear();
    LaunchView();
    // 400 frames are about 6.7 s, longer than one retry interval, so a late first request would
    // show too.
    Ticks(400);
    EXPECT_TRUE(web.Sent().empty());
}

}  // namespace
}  // namespace evo::test
