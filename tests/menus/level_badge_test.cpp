// The home screen's level badge: it shows the stored level whenever the home
// menu comes on screen, so a won run shows the next level on the way home.

#include "menus/level_badge_label.h"
#include "tests/menus/menus_fixture.h"

namespace evo::test {
namespace {

class LevelBadge : public MenusFixture {
protected:
    // A badge on the home menu whose label reads "LEVEL" as authored.
    LevelBadgeLabel& AddBadge() {
        Scene::BuildScope build(scene);
        SceneObject& badge = Element("LevelBadge", home->Owner(), {0.36f, 0.9f}, {0.64f, 0.95f});
        TextLabel& label = MakeLabel("Label", badge);
        label.SetText("LEVEL");
        auto& script = badge.AddComponent<LevelBadgeLabel>();
        script.tLevel = &label;
        return script;
    }
    std::string Shown(const LevelBadgeLabel& badge) const { return badge.tLevel->GetText(); }
};

TEST_F(LevelBadge, AReturningPlayerSeesTheStoredLevel) {
    data->NextLevel();
    data->NextLevel();
    const LevelBadgeLabel& badge = AddBadge();
    Tick();
    ASSERT_EQ(game->state(), States::Home);
    EXPECT_EQ(Shown(badge), "LEVEL 3");
}

TEST_F(LevelBadge, AWonRunShowsTheNextLevelBackHome) {
    LevelBadgeLabel& badge = AddBadge();
    Tick();
    ASSERT_EQ(game->state(), States::Home);
    EXPECT_EQ(Shown(badge), "LEVEL 1");

    game->SetState(States::Playing);
    game->SetState(States::Win);
    ASSERT_EQ(data->GetLevel(), 2);
    game->SetState(States::Home);
    EXPECT_EQ(Shown(badge), "LEVEL 2");

    // Enabled again while home is on screen: it reads the store afresh.
    data->NextLevel();
    badge.Owner().SetActive(false);
    badge.Owner().SetActive(true);
    EXPECT_EQ(Shown(badge), "LEVEL 3");
}

}  // namespace
}  // namespace evo::test
