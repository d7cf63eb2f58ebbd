// Texts the screens write from code, through the shipped scene: the home
// screen's level follows a change of language at once, and the defeat card
// says why the run was lost (the boss won the fight, the runner fell into the
// water, an obstacle stopped it), in the player's language.

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/map.h"
#include "engine/ui/text_label.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "kit/i18n/i18n_manager.h"
#include "menus/menu_lose.h"
#include "runner/character.h"
#include "runner/player.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Start-up plus the first Home entry and the map copy's own set-up.
constexpr int kFramesToHome = 10;
constexpr int kFramesPerSecond = 60;

class ScreenTexts : public ::testing::Test {
protected:
    void SetUp() override { rig_.Tick(kFramesToHome); }
    void TearDown() override { EXPECT_EQ(rig_.scene->UncaughtErrorCount(), 0) << rig_.log.Text(); }

    I18nManager& Localisation() const { return rig_.Get<I18nManager>("Kit/I18n"); }
    std::string Reason() const { return rig_.Get<TextLabel>("Canvas/MenuLose/Card/Reason").GetText(); }
    const MenuLose& Defeat() const { return rig_.Get<MenuLose>("Canvas/MenuLose"); }
    Character& Runner() const { return *QZBehaviour::PLAYER->character; }

    MainSceneRig rig_;
};

TEST_F(ScreenTexts, TheLevelOnTheHomeScreenFollowsAChangeOfLanguageAtOnce) {
    const TextLabel& level = rig_.Get<TextLabel>("Canvas/MenuHome/LevelBadge/Label");
    ASSERT_EQ(level.GetText(), "LEVEL 1");
    I18nManager& i18n = Localisation();
    while (i18n.GetLanguage() != "FR") i18n.NextLanguages();
    EXPECT_EQ(level.GetText(), "NIVEAU 1") << "the level waits for the next start to follow the language";
    while (i18n.GetLanguage() != "ES") i18n.NextLanguages();
    EXPECT_EQ(level.GetText(), "NIVEL 1");
}

TEST_F(ScreenTexts, ADefeatByTheBossSaysTheBossWasStrongerInThePlayersLanguage) {
    I18nManager& i18n = Localisation();
    while (i18n.GetLanguage() != "DE") i18n.NextLanguages();
    rig_.PlayAndSteer(10);
    Map& map = *rig_.TheGame().map;
    ASSERT_LT(Runner().characterLevel, map.enemy->enemyLevel) << "the runner would win this fight";
    map.fightBox->SetUpFigthScene();
    ASSERT_TRUE(rig_.TickUntil([&] { return rig_.TheGame().state() == States::Lose; }, 4 * kFramesPerSecond));
    EXPECT_EQ(Reason(), i18n.GetString(Defeat().bossWonKey));
    EXPECT_EQ(Reason(), "DER BOSS WAR STÄRKER");
}

TEST_F(ScreenTexts, ARunnerLostInTheWaterOrToAnObstacleIsToldWhich) {
    rig_.PlayAndSteer(10);
    Runner().GetTransform().SetPosition(Runner().GetTransform().Position() - Vec3(0, 3, 0));
    rig_.TheGame().Lose();
    EXPECT_EQ(Reason(), Defeat().fellKey);

    rig_.Click("Canvas/MenuLose/Retry");
    rig_.PlayAndSteer(10);
    ASSERT_EQ(rig_.TheGame().state(), States::Playing);
    rig_.TheGame().Lose();
    EXPECT_EQ(Reason(), Defeat().obstacleKey);
}

}  // namespace
}  // namespace evo::test
