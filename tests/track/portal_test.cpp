/*
 * Sends the runner through level gates and checks the resulting level, the floating text that
 * reports the change and the hiding of the gate, then checks how gates get their look. A level
 * gate is configured completely inside the rig's Place callback, and its label and tint can be
 * read before Play. A hero portal is dressed later by SetUpPortal, which looks up colour and logo
 * in the VfxManager's lists under keys such as ColorHeroHulk.
 */
#include "track/portal.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "tests/track/track_rig.h"
#include "track/vfx_manager.h"

namespace evo::test {
namespace {

// A gate with its two tinted renderers, a label and a particle system below it.
void DressGate(Portal& gate) {
    Scene& scene = gate.GetScene();
    SceneObject& root = gate.Owner();
    gate.portal = &scene.CreateObject("Surface", &root).AddComponent<MeshRenderer>();
    gate.floor = &scene.CreateObject("Floor", &root).AddComponent<MeshRenderer>();
    gate.iLogo = &scene.CreateObject("Logo", &root).AddComponent<SpriteRenderer>();
    gate.tDisplay = &scene.CreateObject("Label", &root).AddComponent<TextLabel>();
    // No field of the gate is set to this one, so the gate has to find it among its children to
    // tint it.
    scene.CreateObject("Glow", &root).AddComponent<ParticleSystem>();
}

void GiveMaterials(Portal& gate, std::vector<std::unique_ptr<Material>>& keep) {
    for (MeshRenderer* r : {gate.portal.Get(), gate.floor.Get()}) {
        // One material per renderer, the surface's first, so index 0 of `keep` is the surface's
        // for a single gate. Holding them by pointer keeps their addresses valid when the vector
        // grows.
        keep.push_back(std::make_unique<Material>());
        r->SetSharedMaterial(keep.back().get());
    }
}

// A red level gate of `type` and `value` at `z`, dressed, on materials kept in `keep`.
Portal& PlaceLevelGate(TrackRig& rig, float z, LevelPortalType type, int value,
                       std::vector<std::unique_ptr<Material>>& keep) {
    return rig.Place<Portal>("Gate", z, "Portal", [&](Portal& p) {
        DressGate(p);
        GiveMaterials(p, keep);
        p.isLevelPortal = true;
        p.levelPortalType = type;
        p.value = value;
        p.portalColor = {1, 0, 0, 1};
    });
}

// The text reports the change in level, not the gate's value: x3 at level 4 gives 12 and shows +8.
// Division, labelled with a percent sign, drops the fraction: 10 by 3 gives 3 and shows -7. Levels
// may go below zero, as 3 - 5 = -2 does, and a zero divisor leaves the level alone and raises no
// text.
struct GateCase {
    const char* name;
    LevelPortalType type;
    int value;
    int levelBefore;
    int levelAfter;
    // The floating text raised, or none.
    std::vector<std::string> texts;
    const char* label;
};

class LevelGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(LevelGateTest, ChangesTheLevelOnceAndDisappears) {
    const GateCase& c = GetParam();
    TrackRig rig(HeroType::HeroFlash);
    std::vector<std::unique_ptr<Material>> materials;
    Portal& gate = PlaceLevelGate(rig, 3, c.type, c.value, materials);
    EXPECT_EQ(gate.tDisplay->GetText(), c.label);
    rig.Play();
    rig.SetLevel(c.levelBefore);
    // Only texts added after this point are compared, so whatever was raised before the run does
    // not count.
    const std::size_t textsBefore = rig.FloatingTexts().size();

    rig.Run(2);

    EXPECT_EQ(rig.runner->characterLevel, c.levelAfter);
    const std::vector<std::string> all = rig.FloatingTexts();
    // Comparing the whole tail, not just its first entry, also proves that the gate acted only
    // once.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(textsBefore), all.end()), c.texts);
    EXPECT_FALSE(gate.Owner().ActiveSelf());
    EXPECT_EQ(rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Types, LevelGateTest,
    ::testing::Values(GateCase{"Add", LevelPortalType::Addition, 10, 5, 15, {"+10"}, "+10"},
                      GateCase{"Subtract", LevelPortalType::Subtraction, 5, 3, -2, {"-5"}, "-5"},
                      GateCase{"Multiply", LevelPortalType::Multiplication, 3, 4, 12, {"+8"}, "x3"},
                      GateCase{"MultiplyZeroLevel", LevelPortalType::Multiplication, 5, 0, 0, {"+0"}, "x5"},
                      GateCase{"Divide", LevelPortalType::Division, 3, 10, 3, {"-7"}, "%3"},
                      GateCase{"DivideNegativeValue", LevelPortalType::Division, -2, 6, -3, {"-9"}, "%-2"},
                      GateCase{"DivideByZero", LevelPortalType::Division, 0, 7, 7, {}, "%0"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PortalTint, SurfaceIsLighterThanTheFloorAndTheGlowTakesTheColour) {
    TrackRig rig(HeroType::HeroFlash);
    std::vector<std::unique_ptr<Material>> materials;
    Portal& gate = PlaceLevelGate(rig, 30, LevelPortalType::Addition, 1, materials);
    // The surface takes the gate's colour with its alpha lowered to 0.8, while floor and glow keep
    // the full 1.
    EXPECT_EQ(gate.portal->GetMaterial()->GetColor(), (Color{1, 0, 0, 0.8f}));
    EXPECT_EQ(gate.floor->GetMaterial()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(gate.Owner().Find("Glow")->GetComponent<ParticleSystem>()->Main().startColor, (Color{1, 0, 0, 1}));
    // The shared materials are untouched: each gate tints its own copies.
    EXPECT_EQ(materials[0]->GetColor(), Color::White());
}

TEST(HeroPortal, TakesItsKindsColourAndLogoAndKeepsTheOldLookWhenAKeyIsMissing) {
    TrackRig rig(HeroType::HeroFlash);
    std::vector<std::unique_ptr<Material>> materials;
    Portal& gate = rig.Place<Portal>("EndPortal", 30, "Portal", [&](Portal& p) {
        DressGate(p);
        GiveMaterials(p, materials);
    });
    Sprite hulkLogo;
    // Only Hulk's keys are added here; the look-up for the other hero below is meant to fail.
    rig.game->vfxManager->colors.push_back({"ColorHeroHulk", {0, 1, 0, 1}});
    rig.game->vfxManager->sprites.push_back({"SpriteHeroHulk", &hulkLogo});

    gate.SetUpPortal(HeroType::HeroHulk);
    EXPECT_EQ(gate.heroType, HeroType::HeroHulk);
    EXPECT_EQ(gate.floor->GetMaterial()->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(gate.iLogo->Sprite().Get(), static_cast<Asset*>(&hulkLogo));

    // The kind is stored although the call throws, but colour and logo stay as Hulk's. A caller
    // that catches the error therefore has a portal whose kind and look differ.
    EXPECT_THROW(gate.SetUpPortal(HeroType::HeroIronMan), ContentError);
    EXPECT_EQ(gate.heroType, HeroType::HeroIronMan);
    EXPECT_EQ(gate.floor->GetMaterial()->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(gate.iLogo->Sprite().Get(), static_cast<Asset*>(&hulkLogo));
}

}  // namespace
}  // namespace evo::test
