// The services kit in the shipped game: evorun on the shipped content and
// settings, with only the back office's address, the game's id and the
// attribution key given on the command line as a build would. A loopback
// server started here plays the back office; what it receives is what the
// game sent.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/json_text.h"
#include "engine/prefs/sqlite_store.h"
#include "kit/data/qz_data_manager.h"
#include "tests/e2e/run_evorun.h"
#include "tests/support/loopback_back_office.h"

namespace evo::test {
namespace {

constexpr const char* kSessionPath = "/v6/analytics/session";
constexpr const char* kAdRequestPath = "/v6/ads/request";
constexpr const char* kGameKey = "e2e-game";
// A house ad for the cross-promotion view; holding it, the view asks no more.
constexpr const char* kHouseAd =
    R"({"data":{"game_key":"other","game_id":1,"video_id":2,"device_id":3,"link":"https://store.test/other","video":"https://cdn.test/other.mp4","name":"Other"}})";

class ShippedServices : public ::testing::Test {
protected:
    ~ShippedServices() override {
        for (const auto& dir : dataDirs_) std::filesystem::remove_all(dir);
    }
    // A fresh data directory: a new install.
    std::string FreshDataDir() {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("evorun-services-" + std::to_string(::getpid()) + "-" + std::to_string(dataDirs_.size()));
        std::filesystem::remove_all(dir);
        dataDirs_.push_back(dir);
        return dir.string();
    }
    // evorun against the loopback back office, on `dataDir`, with `arguments`.
    std::string Run(const std::string& dataDir, const std::string& arguments) {
        std::string output;
        const int status = RunEvorun("--headless --data-dir " + dataDir + " --set URL_PROD=" + office.Base() +
                                         " --set gameQzId=" + kGameKey + " --set API_KEY=e2e-attribution " + arguments,
                                     output);
        EXPECT_EQ(status, 0) << output;
        return output;
    }
    std::vector<Json> Sessions() {
        std::vector<Json> sessions;
        for (const Received& r : office.RequestsTo(kSessionPath)) sessions.push_back(Json::parse(r.body));
        return sessions;
    }
    // Stores the player's analytics answer in `dataDir` as the consent window would.
    static void StoreAnalyticsAnswer(const std::string& dataDir, bool granted) {
        SqliteStore store(dataDir);
        store.SetInt(std::string(QZDataManager::GDPR_ANALYTICS) + "1", granted ? 1 : 0);
        store.Flush();
    }

    LoopbackBackOffice office{kHouseAd};

private:
    std::vector<std::filesystem::path> dataDirs_;
};

// The report lines' "won" count and the sum of their "ads N".
void CountLines(const std::string& output, int& won, int& ads) {
    won = ads = 0;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("level ", 0) != 0) continue;
        if (line.find("  won  ") != std::string::npos) ++won;
        if (const auto at = line.rfind("  ads "); at != std::string::npos) ads += std::stoi(line.substr(at + 6));
    }
}

TEST_F(ShippedServices, ThirtyBotLevelsShowEveryAdFormatAndReachTheBackOffice) {
    ASSERT_GT(office.port, 0);
    const std::string output = Run(FreshDataDir(), "--autoplay --levels 30 --seed 7");
    int won = 0, ads = 0;
    CountLines(output, won, ads);
    EXPECT_EQ(won, 30) << output;
    EXPECT_GE(ads, 2) << output;

    const std::vector<Json> sessions = Sessions();
    ASSERT_EQ(sessions.size(), 1u) << "one session per launch, uploaded at quit";
    const Json& app = sessions[0];
    EXPECT_EQ(app["game_key"], kGameKey);
    const Json& events = app["session"]["events"];
    for (const char* shown : {"banner_show", "interstitial_show", "rewarded_show"}) {
        EXPECT_GE(events.value(shown, 0), 1) << shown << " in " << events.dump();
    }
    EXPECT_EQ(app["session"]["tenjin"]["is_init"], true) << "the attribution hub never started";
    const std::vector<Received> adRequests = office.RequestsTo(kAdRequestPath);
    ASSERT_EQ(adRequests.size(), 1u);
    EXPECT_NE(adRequests[0].query.find("&game_key=" + std::string(kGameKey)), std::string::npos) << adRequests[0].query;
}

TEST_F(ShippedServices, WithoutABannerIdNoBannerShows) {
    Run(FreshDataDir(), "--autoplay --levels 2 --seed 7 --set AndroidBanner=");
    const std::vector<Json> sessions = Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    const Json& events = sessions[0]["session"]["events"];
    EXPECT_EQ(events.value("banner_show", 0), 0) << events.dump();
    EXPECT_GE(events.value("interstitial_show", 0) + events.value("rewarded_show", 0), 1) << events.dump();
}

TEST_F(ShippedServices, TwoFreshInstallsWithTheSameSeedUploadDifferentSessionKeys) {
    Run(FreshDataDir(), "--frames 30 --seed 1");
    Run(FreshDataDir(), "--frames 30 --seed 1");
    const std::vector<Json> sessions = Sessions();
    ASSERT_EQ(sessions.size(), 2u);
    const std::string first = sessions[0]["session"]["key"];
    const std::string second = sessions[1]["session"]["key"];
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4') << "a version-4 GUID: " << first;
    EXPECT_NE(first, second);
}

TEST_F(ShippedServices, ARefusedAnalyticsAnswerUploadsNothingUntilItIsGranted) {
    const std::string dataDir = FreshDataDir();
    Run(dataDir, "--frames 30");
    StoreAnalyticsAnswer(dataDir, false);
    Run(dataDir, "--autoplay --levels 1 --seed 7");
    EXPECT_EQ(Sessions().size(), 1u) << "a session was uploaded after the refusal";

    StoreAnalyticsAnswer(dataDir, true);
    Run(dataDir, "--autoplay --levels 1 --seed 7");
    const std::vector<Json> sessions = Sessions();
    ASSERT_EQ(sessions.size(), 2u) << "no session after the answer was granted";
    EXPECT_FALSE(sessions[1]["device_key"].get<std::string>().empty());
}

}  // namespace
}  // namespace evo::test
