// The analytics session: its document, runs, events and uploads on pause and quit.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/entropy_random.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

using nlohmann::ordered_json;

// An ordered_json keeps its members in the order they were written, so comparing this list checks
// their order as well as their names.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

class Session : public ServicesFixture {
protected:
    // The documents uploaded so far.
    std::vector<ordered_json> Uploads() const {
        std::vector<ordered_json> uploads;
        for (const WebRequest& r : web.Sent()) {
            // Other requests the kit sends are passed over, so the counts in the tests are counts
            // of session uploads alone.
            if (r.method == WebMethod::Post && r.url == "https://office.test/v6/analytics/session") {
                uploads.push_back(ordered_json::parse(r.body));
            }
        }
        return uploads;
    }
};

TEST_F(Session, TheDocumentHasEveryMemberInOrderWithItsType) {
    Launch();
    Tick();
    // A run and an ad record are added so that the lists have a first element whose members can be
    // checked.
    analytics->OnGameStarted(4);
    analytics->GetSession().ads_rewarded.push_back(AdData{0.5f, "FR", "net", "unit", "np", "p", "c"});
    const ordered_json doc = ordered_json::parse(analytics->GetAppJson());
    EXPECT_EQ(Keys(doc), (std::vector<std::string>{
                             "device_key", "device_platform", "device_advertising_id", "device_model",
                             "device_os_version", "device_memory_size", "device_processor_count",
                             "device_processor_frequency", "device_processor_type", "game_key", "game_version",
                             "game_ab_testing", "sdk_version", "session"}));
    EXPECT_EQ(Keys(doc["session"]),
              (std::vector<std::string>{"key", "is_first", "nb_start", "nb_win", "nb_lose", "playtime", "time_load",
                                        "time_no_ads", "time_ads", "fps", "fps_no_ads", "fps_ads",
                                        "app_tracking_status", "push_notif_status", "tenjin", "bundleID", "mmp",
                                        "mediation", "installerName", "events", "games", "ads_interstitial",
                                        "ads_rewarded", "ads_banner"}));
    EXPECT_EQ(Keys(doc["session"]["tenjin"]),
              (std::vector<std::string>{"is_init", "advertising_id", "ad_network", "campaign_id", "campaign_name",
                                        "site_id", "referrer", "deferred_deeplink_url", "clicked_tenjin_link",
                                        "is_first_session"}));
    EXPECT_EQ(Keys(doc["session"]["games"][0]), (std::vector<std::string>{"level", "score", "status", "playtime"}));
    EXPECT_EQ(Keys(doc["session"]["ads_rewarded"][0]),
              (std::vector<std::string>{"revenue", "country_code", "network_name", "ad_unit_id", "network_placement",
                                        "placement", "creative_id"}));
    EXPECT_EQ(doc["device_platform"], 2);
    EXPECT_TRUE(doc["device_memory_size"].is_number_integer());
    EXPECT_EQ(doc["game_key"], "evo-run");
    EXPECT_EQ(doc["sdk_version"], "1.30.0");
    const ordered_json& session = doc["session"];
    EXPECT_EQ(session["key"].get<std::string>().size(), 36u);
    // A UUID written with dashes has 36 characters, and the one at index 14 is its version digit:
    // 4 for a random UUID.
    EXPECT_EQ(session["key"].get<std::string>()[14], '4');
    EXPECT_TRUE(session["is_first"].is_boolean());
    EXPECT_TRUE(session["events"].is_object());
    EXPECT_TRUE(session["games"].is_array());
    // The run has no score yet, but the number must still be written as a float and not as an
    // integer.
    EXPECT_TRUE(session["games"][0]["score"].is_number_float());
    EXPECT_EQ(session["mmp"], "TENJIN");
    EXPECT_EQ(session["mediation"], "APPLOVIN");
}

TEST_F(Session, TheMmpNamesTheFirstBackEndInUse) {
    struct Case {
        bool adjust, tenjin;
        const char* mmp;
    };
    // With both back ends on, Adjust wins over Tenjin; with neither, the name is empty.
    for (const Case& c : {Case{true, true, "ADJUST"}, Case{false, true, "TENJIN"}, Case{false, false, ""}}) {
        config.MmpAdjust = c.adjust;
        config.MmpTenjin = c.tenjin;
        Launch();
        EXPECT_EQ(analytics->GetMMP(), c.mmp);
        scene.reset();
    }
}

TEST_F(Session, CustomEventsAcceptKeysZeroToFifteen) {
    Launch();
    // The keys -1 and 16 lie just outside the range and leave no entry. Key 15 is added to twice,
    // so its values sum to 1 + 2 = 3.
    for (int key : {-1, 0, 15, 16}) analytics->AddCustomEvent(key, 1);
    analytics->AddCustomEvent(15, 2);
    EXPECT_EQ(analytics->GetSession().events,
              (std::map<std::string, int>{{"custom_event_0", 1}, {"custom_event_15", 3}}));
}

TEST_F(Session, AdRecordsComeReadiedWithRoomUntilTheyRunOut) {
    Launch();
    Tick();  // the session starts on the first frame
    std::vector<AdData>& list = analytics->GetSession().ads_rewarded;
    const std::size_t room = list.capacity();
    ASSERT_GT(room, list.size());
    AdData& first = analytics->NewAdRecord(list);
    // An unchanged capacity means that adding the record did not reallocate the list. The strings
    // inside it come with room as well.
    EXPECT_EQ(list.capacity(), room);
    EXPECT_GE(first.network_placement.capacity(), 32u);
    // Past the readied records, a record is still added.
    const std::size_t before = list.size();
    // Growing past the reserved room may move the records, so the reference taken above is not
    // used from here on.
    for (int i = 0; i < 40; ++i) analytics->NewAdRecord(list).placement = "p" + std::to_string(i);
    ASSERT_EQ(list.size(), before + 40);
    EXPECT_EQ(list.back().placement, "p39");
}

TEST_F(Session, EveryNewKeyCountsOnceEntriesMadeAheadRunOut) {
    Launch();
    // More keys than the session readies entries for, one longer than a short string.
    std::map<std::string, int> expected;
    for (int i = 0; i < 40; ++i) {
        // The fourth key has 26 characters, too many for the usual short string buffer, so its
        // entry needs storage of its own.
        const std::string key = (i == 3 ? "a_rather_long_event_name_" : "event_") + std::to_string(i);
        analytics->AddEvent(key, i + 1);
        analytics->AddEvent(key, 1);
        // The first call adds i + 1 and the second 1, so event_0 ends at 2 and event_39 at 41.
        expected[key] = i + 2;
    }
    EXPECT_EQ(analytics->GetSession().events, expected);
}

TEST_F(Session, RunsCountStartsWinsAndLosses) {
    Launch();
    Tick();
    analytics->OnGameStarted(1);
    // 30 ticks of 0.02 s are 0.6 s, and the playtime is kept in milliseconds: 600.
    Ticks(30, 0.02f);
    analytics->OnGameStarted(2);  // the first run never ended
    Ticks(10, 0.02f);
    analytics->OnGameFinished(true, 7);
    analytics->OnGameFinished(false, 1);  // nothing in progress: ignored
    analytics->OnGameStarted(3);
    analytics->OnGameFinished(false, 2);
    const SessionData& session = analytics->GetSession();
    ASSERT_EQ(session.games.size(), 3u);
    EXPECT_EQ(session.games[0].status, "START");
    EXPECT_NEAR(session.games[0].playtime, 600, 1);
    EXPECT_EQ(session.games[1].status, "WIN");
    EXPECT_FLOAT_EQ(session.games[1].score, 7);
    EXPECT_NEAR(session.games[1].playtime, 200, 1);
    EXPECT_EQ(session.games[2].status, "LOSE");
    // Three runs were started, but only the one still marked START counts here. The other two
    // moved on to the win and loss counts.
    EXPECT_EQ(session.nb_start, 1);
    EXPECT_EQ(session.nb_win, 1);
    EXPECT_EQ(session.nb_lose, 1);
}

TEST_F(Session, PauseUploadsOneSessionAndResumeOpensOneWithANewKey) {
    Launch();
    Tick();
    analytics->OnGameStarted(5);
    analytics->AddEvent("banner_show", 1);
    Ticks(60);
    // Copied now, because the pause ends the session and the key could not be read from it
    // afterwards.
    const std::string firstKey = analytics->GetSession().key;

    scene->SetPaused(true);
    std::vector<ordered_json> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["session"]["key"], firstKey);
    EXPECT_EQ(uploads[0]["session"]["events"]["banner_show"], 1);
    EXPECT_EQ(uploads[0]["session"]["is_first"], true);
    // The 60 frames last about one second, and playtime is in milliseconds.
    EXPECT_NEAR(uploads[0]["session"]["playtime"].get<int>(), 1000, 20);
    EXPECT_GT(uploads[0]["session"]["games"][0]["playtime"].get<int>(), 0);
    EXPECT_FALSE(analytics->HasSession());

    // Resuming opens a new, empty session but sends nothing. That session goes out on quit, as the
    // second upload.
    scene->SetPaused(false);
    EXPECT_EQ(Uploads().size(), 1u);
    ASSERT_TRUE(analytics->HasSession());
    EXPECT_NE(analytics->GetSession().key, firstKey);
    EXPECT_TRUE(analytics->GetSession().events.empty());
    EXPECT_TRUE(analytics->GetSession().games.empty());

    scene->Quit();
    EXPECT_EQ(Uploads().size(), 2u);
}

TEST_F(Session, ARefusedAnalyticsAnswerSendsNoSessionAndNoIdsUntilItIsGranted) {
    Launch();
    Tick();
    data->SetAdvertisingId("ad-id-of-the-device");
    data->SetGdprAnalytics(false);
    scene->SetPaused(true);
    EXPECT_TRUE(Uploads().empty());
    const std::string query = requests->GetUrl("ads/request", "");
    // The device_key field is followed straight by the next field's name, so it was sent blank.
    EXPECT_NE(query.find("&device_key=&device_advertising_id="), std::string::npos) << query;

    scene->SetPaused(false);
    // The answer changes after the resume, so the upload on the next pause shows that consent is
    // read again at that time. The refused session is not sent late: there is still only one
    // upload.
    data->SetGdprAnalytics(true);
    scene->SetPaused(true);
    const std::vector<ordered_json> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["device_key"], platform.device.deviceId);
    EXPECT_EQ(uploads[0]["device_advertising_id"], "ad-id-of-the-device");
}

TEST_F(Session, TheSessionKeyAndTheSampleDrawFromTheEntropySourceNotTheGameSeed) {
    config.ABSamples = {"a", "b", "c", "d", "e", "f", "g"};
    // A fresh install with the game seeded alike each time; only the entropy differs.
    const auto install = [&](std::uint64_t entropySeed) {
        // The source lives only as long as this call, while SetEntropyRandom keeps it in use by
        // pointer. The scene is therefore closed and the pointer cleared before the lambda
        // returns.
        Random entropy(entropySeed);
        SetEntropyRandom(&entropy);
        GameRandom().Seed(1);
        scene.reset();
        // Without this the stored sample would be kept from the install before, and no new draw
        // would be made.
        store.DeleteKey(ABTestingManager::PLAYER_SAMPLE);
        Launch();
        Tick();
        // Holds copies, so the values outlive the scene that is closed on the next line.
        const std::pair<std::string, std::string> drawn{analytics->GetSession().key, ab->GetPlayerSample()};
        scene.reset();
        SetEntropyRandom(nullptr);
        return drawn;
    };
    const auto first = install(77);
    EXPECT_EQ(install(77), first) << "the same entropy draws the same";
    std::set<std::string> keys{first.first}, samples{first.second};
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const auto other = install(seed);
        keys.insert(other.first);
        samples.insert(other.second);
    }
    // Seven entropy seeds were used, 77 and 1 to 6, and each must give its own key.
    EXPECT_EQ(keys.size(), 7u) << "one game seed, yet keys repeat";
    // Samples may well repeat, as there are only eight to draw from: seven configured and the
    // control. The test asks only that they are not all the same.
    EXPECT_GT(samples.size(), 1u) << "one game seed, yet every install drew " << first.second;
}

// No session exists until the first frame, so the pause has nothing to send.
TEST_F(Session, APauseBeforeTheFirstFrameUploadsNothing) {
    Launch();
    scene->SetPaused(true);
    scene->SetPaused(false);
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(Session, LoadTimeAndFrameRatesFollowRealTime) {
    Launch();
    Ticks(AnalyticsManager::TIME_LOAD_NB, 0.1f);  // one second of loading
    scene->Clock().SetTimeScale(0);                 // game time stopped: the rates still count
    // 60 frames of 1/30 s are two seconds at 30 frames per second. The loading frames must stay
    // out of the rate: counted in, they would give 70 frames in 3 s, about 23.
    Ticks(60, 1 / 30.f);
    EXPECT_FLOAT_EQ(analytics->GetFps(), 30);
    EXPECT_FLOAT_EQ(analytics->GetFpsNoAds(), 30);
    // No ad was on screen, so the rate during ads stays 0 and all the measured time falls under
    // time_no_ads.
    EXPECT_FLOAT_EQ(analytics->GetFpsAds(), 0);
    scene->Clock().SetTimeScale(1);
    analytics->SessionEnd();
    // Using at makes a missing upload throw here, so the test fails cleanly instead of reading
    // past the end of an empty list.
    const ordered_json upload = Uploads().at(0);
    EXPECT_EQ(upload["session"]["time_load"], 1);
    EXPECT_EQ(upload["session"]["time_no_ads"], 2);
    EXPECT_EQ(upload["session"]["fps"], 30);
}

}  // namespace
}  // namespace evo::test
