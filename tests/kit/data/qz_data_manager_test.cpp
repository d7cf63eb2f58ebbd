/*
 * Checks the player data manager: toggles, consent, language, counters and the first start time,
 * all kept in the preference store. SetUp launches the kit on an empty store, so each test begins
 * as a fresh install. Changes are made through the manager and checked both through its getters
 * and under the raw store keys, because those keys must stay the same for existing players.
 * Counter tests also compare the analytics events that an increment sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/kit_fixture.h"

namespace evo::test {
namespace {

class QZDataManagerTest : public KitFixture {
protected:
    void SetUp() override {
        Launch();
        Tick();
    }
};

TEST_F(QZDataManagerTest, AFreshInstallReadsEverythingOnAndEveryCounterZero) {
    EXPECT_TRUE(data->GetVibration());
    EXPECT_TRUE(data->GetSoundEffect());
    EXPECT_TRUE(data->GetSoundMusic());
    EXPECT_TRUE(data->GetGdprAds());
    EXPECT_TRUE(data->GetGdprAnalytics());
    // "EN" is only the fallback. HasLanguage tells it apart from a choice, which is how a caller
    // can know that the player has not picked one yet.
    EXPECT_EQ(data->GetLanguage(), "EN");
    EXPECT_FALSE(data->HasLanguage());
    EXPECT_EQ(data->GetAdvertisingId(), "");
    EXPECT_EQ(data->GetInterstitialsNb(), 0);
    EXPECT_EQ(data->GetRewardedsNb(), 0);
    EXPECT_EQ(data->GetLevelPlayed(), 0);
}

struct ToggleCase {
    const char* name;
    const char* storedKey;
    // Plain function pointers are enough here, because the lambdas in the table capture nothing.
    void (*toggle)(QZDataManager&);
    bool (*get)(const QZDataManager&);
};

class Toggles : public QZDataManagerTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, StoreOneOrZeroAndComeBackAfterTwo) {
    const ToggleCase& c = GetParam();
    // Nothing is stored yet and an absent key reads as on, so the first toggle writes 0 and the
    // second writes 1.
    c.toggle(*data);
    EXPECT_FALSE(c.get(*data));
    EXPECT_EQ(store.GetInt(c.storedKey, -1), 0);
    c.toggle(*data);
    EXPECT_TRUE(c.get(*data));
    EXPECT_EQ(store.GetInt(c.storedKey, -1), 1);
    // Written behind the manager's back. The getter sees it at once, so the value comes from the
    // store on each read and not from a cached copy.
    store.SetInt(c.storedKey, 2);
    EXPECT_FALSE(c.get(*data)) << "only a stored 1 reads as on";
}

INSTANTIATE_TEST_SUITE_P(
    QZDataManager, Toggles,
    ::testing::Values(ToggleCase{"Vibration", "VIBRATION1", [](QZDataManager& d) { d.ToggleVibration(); },
                                 [](const QZDataManager& d) { return d.GetVibration(); }},
                      ToggleCase{"SoundEffect", "SOUNDEFFECT1", [](QZDataManager& d) { d.ToggleSoundEffect(); },
                                 [](const QZDataManager& d) { return d.GetSoundEffect(); }},
                      ToggleCase{"SoundMusic", "SOUNDMUSIC1", [](QZDataManager& d) { d.ToggleSoundMusic(); },
                                 [](const QZDataManager& d) { return d.GetSoundMusic(); }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(QZDataManagerTest, ConsentLanguageAndAdvertisingIdAreStoredUnderVersionedKeys) {
    data->SetGdprAds(false);
    data->SetGdprAnalytics(false);
    data->SetLanguage("FR");
    data->SetAdvertisingId("ad-id");
    // The -1 default cannot be mistaken for a stored answer: it would show that nothing was
    // written, while 0 is an explicit refusal.
    EXPECT_EQ(store.GetInt("GDPR_ADS1", -1), 0);
    EXPECT_EQ(store.GetInt("GDPR_ANALYTICS1", -1), 0);
    EXPECT_FALSE(data->GetGdprAds());
    EXPECT_FALSE(data->GetGdprAnalytics());
    EXPECT_EQ(store.GetString("LANGUAGE1", ""), "FR");
    EXPECT_TRUE(data->HasLanguage());
    EXPECT_EQ(data->GetAdvertisingId(), "ad-id");
}

struct MilestoneCase {
    const char* name;
    void (*increment)(QZDataManager&);
    int (*get)(const QZDataManager&);
    const char* suffix;
    std::vector<int> milestones;
};

class Milestones : public QZDataManagerTest, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(Milestones, EachMilestoneSendsItsEventOnce) {
    const MilestoneCase& c = GetParam();
    // The launch in SetUp may have sent events of its own, so only those after this position are
    // compared.
    const std::size_t before = SentEvents().size();
    std::vector<std::string> expected;
    for (int m : c.milestones) expected.push_back(std::to_string(m) + c.suffix);
    // Sixty steps go past the highest milestone in the table, 50, so the counts after the last one
    // are covered too.
    for (int i = 0; i < 60; ++i) c.increment(*data);
    EXPECT_EQ(c.get(*data), 60);
    const std::vector<std::string> sent(SentEvents().begin() + static_cast<std::ptrdiff_t>(before), SentEvents().end());
    // Comparing whole lists proves the order, that no event repeats and that no other count sends
    // one. For rewarded ads the 60 steps must give exactly the events for 2, 5 and 7.
    EXPECT_EQ(sent, expected);
}

INSTANTIATE_TEST_SUITE_P(
    QZDataManager, Milestones,
    ::testing::Values(MilestoneCase{"Interstitials", [](QZDataManager& d) { d.IncrementInterstitialsNb(); },
                                    [](const QZDataManager& d) { return d.GetInterstitialsNb(); },
                                    "_interstitials_watched", {10, 15, 20}},
                      MilestoneCase{"Rewardeds", [](QZDataManager& d) { d.IncrementRewardedsNb(); },
                                    [](const QZDataManager& d) { return d.GetRewardedsNb(); }, "_rewardeds_watched",
                                    {2, 5, 7}},
                      MilestoneCase{"LevelsPlayed", [](QZDataManager& d) { d.IncrementLevelPlayed(); },
                                    [](const QZDataManager& d) { return d.GetLevelPlayed(); }, "_level_played",
                                    {1, 5, 10, 20, 50}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(QZDataManagerTest, TheCountersGrowAcrossLaunches) {
    // Nine stops just short of the milestone at 10. The increment after the relaunch reaches it
    // only if the count was stored.
    for (int i = 0; i < 9; ++i) data->IncrementInterstitialsNb();
    Relaunch();
    // Taken after the relaunch, so that events sent while starting do not count as the
    // milestone's.
    const std::size_t before = SentEvents().size();
    data->IncrementInterstitialsNb();
    ASSERT_EQ(SentEvents().size(), before + 1);
    EXPECT_EQ(SentEvents().back(), "10_interstitials_watched");
}

TEST_F(QZDataManagerTest, TheFirstStartTimeIsWrittenOnceFromTheKitClock) {
    EXPECT_EQ(store.GetInt("TIMESTAMP1", 0), static_cast<int>(kFirstDayNoon));
    // The clock moves five days. GetTimestamp follows it, but the stored first start must keep its
    // old value through the relaunch.
    now += 5 * kDaySeconds;
    EXPECT_EQ(QZDataManager::GetTimestamp(), static_cast<int>(kFirstDayNoon + 5 * kDaySeconds));
    Relaunch();
    EXPECT_EQ(store.GetInt("TIMESTAMP1", 0), static_cast<int>(kFirstDayNoon));
}

}  // namespace
}  // namespace evo::test
