/*
 * Runs the player into a magnet pickup and checks that the pickup hides, that the menu icon and
 * the player's effect appear, and that magnetActive is set and stays set. Icon and effect are
 * switched off by hand first, so seeing them on proves that the pickup did it.
 */
#include "track/magnet.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "menus/menu_game.h"
#include "menus/side_menu.h"
#include "tests/track/track_rig.h"

namespace evo::test {
namespace {

TEST(MagnetTest, RunningIntoItSwitchesThePlayersMagnetOnForGood) {
    TrackRig rig(HeroType::HeroFlash);
    SceneObject& icon = rig.h.scene.CreateObject("MagnetIcon");
    icon.SetActive(false);
    rig.game->menuGame->sideMenu = &rig.h.scene.CreateObject("SideMenu").AddComponent<SideMenu>();
    rig.game->menuGame->sideMenu->magnetBonusIcon = &icon;
    SceneObject& effect = rig.h.scene.CreateObject("MagnetVfx");
    effect.SetActive(false);
    rig.player->magnetVFX = &effect;
    Magnet& magnet = rig.Place<Magnet>("Magnet", 3, "Magnet", [](Magnet& m) { m.Owner().AddComponent<MeshRenderer>(); });
    rig.Play();
    // The pickup's own renderer is already off once play begins, before any contact.
    EXPECT_FALSE(magnet.Owner().GetComponent<MeshRenderer>()->Enabled());
    EXPECT_FALSE(rig.player->magnetActive);

    rig.Run(1);
    EXPECT_FALSE(magnet.Owner().ActiveSelf());
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_TRUE(rig.player->magnetActive);
    // Nothing in the run switches it off again.
    rig.Run(1);
    EXPECT_TRUE(rig.player->magnetActive);
    EXPECT_EQ(rig.h.Errors(), 0);
}

}  // namespace
}  // namespace evo::test
