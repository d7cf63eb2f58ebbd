// The booster offers of the shipped home screen are named after their boosters
// in the player's language, and keep their own names through every language
// switch, in every shipped language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qz_behaviour.h"
#include "engine/ui/text.h"
#include "kit/core/qz_manager.h"
#include "kit/i18n/i18n_manager.h"
#include "kit/i18n/i18n_resources_manager.h"
#include "menus/menu_home.h"
#include "progression/bm_reward.h"
#include "progression/bonus.h"
#include "progression/bonus_button.h"
#include "progression/bonus_module.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

TEST(OfferNames, EachOfferKeepsItsBoostersOwnNameThroughEveryLanguage) {
    MainSceneRig rig;
    rig.Tick(10);
    // Level 1 shows no offers: the first level is won, and the next home screen offers two.
    rig.Click("Canvas/MenuHome/Play");
    rig.TheGame().Win();
    rig.TheGame().SetState(States::Home);
    rig.Tick(2);
    // The same button pointers are kept through all the switches below, so each pass reads how an
    // existing label was updated, not a freshly built one.
    std::vector<BonusButton*> offers;
    rig.TheGame().menuHome->bonusMenu->_content->Owner().GetComponentsInChildren<BonusButton>(offers, false);
    ASSERT_EQ(offers.size(), 2u);

    I18nManager& i18n = *QZBehaviour::QZMANAGER->i18nManager();
    const I18nResourcesManager& tables = *i18n.i18NResourcesManager;
    // With a single language the loop below would prove nothing about switching.
    ASSERT_GE(tables.Languages().size(), 2u);
    // Runs once more than there are languages: with 3 languages the names are checked after 0, 1,
    // 2 and 3 switches, so the result of the last switch is tested too.
    for (std::size_t switches = 0; switches <= tables.Languages().size(); ++switches) {
        const std::string language = i18n.GetLanguage();
        for (const BonusButton* offer : offers) {
            const std::string& key = offer->data()->key;
            const I18nResourcesManager::Strings* table = tables.GetStrings(language);
            ASSERT_NE(table, nullptr);
            // Looks for the key in the language's own table. The comparison below takes its
            // expected text from GetString, so alone it would not show that the table holds the
            // entry.
            EXPECT_TRUE(table->count(key) > 0) << language << " has no name for the booster " << key;
            EXPECT_EQ(offer->tName->GetText(), tables.GetString(key, language)) << language;
            // The generic BOOSTER text must not stand in for the booster's own name.
            EXPECT_NE(offer->tName->GetText(), tables.GetString("BOOSTER", language)) << language;
        }
        i18n.NextLanguages();
        // Gives the scene a frame after the switch before the labels are read again.
        rig.Tick();
    }
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

// Goes through the whole booster list and reads the tables directly, so it also covers boosters
// that the two offers of the test above do not show.
TEST(OfferNames, EveryBoosterHasItsNameInEveryShippedLanguage) {
    MainSceneRig rig;
    rig.Tick();
    const I18nResourcesManager& tables = *QZBehaviour::QZMANAGER->i18nManager()->i18NResourcesManager;
    const std::vector<Ref<Bonus>>& boosters = BonusModule::Instance()->bonuses;
    // An empty list would let the loops below pass without checking a single name.
    ASSERT_FALSE(boosters.empty());
    for (const std::string& language : tables.Languages()) {
        const I18nResourcesManager::Strings& table = *tables.GetStrings(language);
        for (const Ref<Bonus>& booster : boosters) {
            EXPECT_TRUE(table.count(booster->key) > 0) << language << " has no name for the booster " << booster->key;
        }
    }
}

}  // namespace
}  // namespace evo::test
