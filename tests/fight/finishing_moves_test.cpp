// The finishing moves, fed by real taps and drains of the power bar.

#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "fight/beam.h"
#include "fight/flash_tornado.h"
#include "fight/harley_hammer.h"
#include "fight/hulk_punch.h"
#include "fight/iron_man_beam.h"
#include "fight/shark_beam.h"
#include "fight/silver_finisher.h"
#include "tests/core/case_name.h"
#include "tests/fight/fight_rig.h"

namespace evo::test {
namespace {

// Gives Hulk his real move with its animator and both effects filled in, since the move uses them
// once it is enabled. Capturing by reference is fine because Give runs the setup before it
// returns.
HulkPunch& GiveHulkPunch(FightRig& fight) {
    return fight.Give<HulkPunch>([&](HulkPunch& move) {
        move.animator = &fight.rig.BodyAnimator(HeroType::HeroHulk);
        move.chargeEffect = &fight.Prop("Aura").AddComponent<ParticleSystem>();
        move.floorWindEffect = &fight.Prop("Wind").AddComponent<ParticleSystem>();
    });
}

// The first tap only starts the charge, at 0. Ten more taps bring it to 0.90, and a last step of
// 0.09 makes 0.99, so twelve taps hold eleven steps of charge.
TEST(HulkPunch, TwelveTapsOfPointNineGiveTheChargeOfEleven) {
    FightRig fight(HeroType::HeroHulk);
    HulkPunch& move = GiveHulkPunch(fight);
    fight.Enter(kBossLevel);
    fight.Tap();
    EXPECT_TRUE(move.isCharging());
    EXPECT_EQ(move.charge(), 0);
    EXPECT_EQ(move.chargeEffect->Emission().rateOverTime, 1);
    EXPECT_EQ(move.floorWindEffect->Main().simulationSpeed, 0.5f);
    EXPECT_TRUE(move.chargeEffect->IsPlaying());
    for (int tap = 0; tap < 10; ++tap) fight.Tap();
    // Read before the twelfth tap: the launch resets the charge.
    fight.rig.powerBar->canTap = true;
    // Called on the move directly, past the bar: a real twelfth tap would fill the bar and launch.
    move.AddPunchCharge(0.09f);
    EXPECT_NEAR(move.charge(), 0.99f, 1e-5f);
    // The speed is 1 plus the charge. The same 0.99 gives an emission rate of 19.8 and a
    // simulation speed of 0.895 below.
    EXPECT_NEAR(move.animator->Speed(), 1.99f, 1e-5f);
    EXPECT_EQ(move.floorWindEffect->Emission().GetBurst(0).count, 4);
    EXPECT_NEAR(move.chargeEffect->Emission().rateOverTime, 0.99f * 20, 1e-4f);
    EXPECT_NEAR(move.chargeEffect->Main().simulationSpeed, 0.99f * 0.5f + 0.4f, 1e-5f);
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

TEST(HulkPunch, LaunchResetsAndSlowsTheRunAndChargingEndsASecondLater) {
    FightRig fight(HeroType::HeroHulk);
    HulkPunch& move = GiveHulkPunch(fight);
    fight.Enter(kBossLevel);
    for (int tap = 0; tap < 12; ++tap) fight.Tap();
    EXPECT_FALSE(fight.rig.powerBar->canTap);
    EXPECT_EQ(move.charge(), 0);
    EXPECT_EQ(move.animator->Speed(), 1);
    EXPECT_FALSE(move.chargeEffect->IsEmitting());
    EXPECT_EQ(fight.rig.flow->speedMultiplier, 0.75f);
    // The charge is already back at 0, but the charging state outlives the launch and ends about a
    // second later.
    EXPECT_TRUE(move.isCharging());
    fight.rig.h.StepSeconds(1.1f);
    EXPECT_FALSE(move.isCharging());
}

TEST(HulkPunch, ABodyHiddenWithinASecondOfTheLaunchStartsTheNextChargeAfresh) {
    FightRig fight(HeroType::HeroHulk);
    HulkPunch& move = GiveHulkPunch(fight);
    fight.Enter(kBossLevel);
    for (int tap = 0; tap < 12; ++tap) fight.Tap();
    ASSERT_TRUE(move.isCharging());
    // Back to the home screen half a second after the launch: the rebuild hides the body.
    fight.rig.h.StepSeconds(0.5f);
    SceneObject& body = fight.rig.Body(HeroType::HeroHulk);
    body.SetActive(false);
    fight.rig.h.StepSeconds(2);
    // Checked while the body is still hidden: the state has to end even though the body went away
    // before the second was over.
    EXPECT_FALSE(move.isCharging());

    // The next fight's first tap starts the charge again.
    body.SetActive(true);
    // The launch closed the bar to taps, so it is opened again for the next fight.
    fight.rig.powerBar->Activate();
    fight.Tap();
    EXPECT_TRUE(move.isCharging());
    EXPECT_EQ(move.charge(), 0);
    EXPECT_EQ(move.chargeEffect->Emission().rateOverTime, 1);
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

TEST(HulkPunch, DrainAfterTheFirstTapGoesBelowZero) {
    FightRig fight(HeroType::HeroHulk);
    HulkPunch& move = GiveHulkPunch(fight);
    fight.rig.powerBar->dropSpeed = 0.6f;
    fight.Enter(kBossLevel);
    fight.Tap();
    fight.rig.h.Step(3);
    // The first tap leaves the charge at 0, so any drain takes it negative. The animator follows
    // at 1 plus the charge and drops below normal speed.
    EXPECT_LT(move.charge(), 0);
    EXPECT_LT(move.animator->Speed(), 1);
}

TEST(FlashTornado, TapsSpeedTheCirclingAndDrainingNeverGoesBelowOne) {
    FightRig fight(HeroType::HeroFlash);
    // 60 degrees a second is one degree a frame at a multiplier of 1, so the multiplier can be
    // read straight off the angle turned in a frame.
    FlashTornado& move = fight.Give<FlashTornado>([](FlashTornado& m) { m.speed = 60; });
    fight.rig.powerBar->dropSpeed = 0.001f;
    fight.Enter(kBossLevel);
    SceneHarness& h = fight.rig.h;
    // The finger stays down until the angle has been measured, since a lifted one would let the
    // bar drain and lower the multiplier.
    h.Press({600, 1300});
    h.Step();
    // The amount passed is 0, yet the multiplier climbs: a charge speeds up the circling whatever
    // its size. The tornado grows by a tenth of the gain, 0.225 for 2.25.
    move.AddPunchCharge(0);
    move.AddPunchCharge(0);
    EXPECT_FLOAT_EQ(move.multiplier, 3.25f);
    EXPECT_NEAR(move.tornado->LocalScale().x, 1.225f, 1e-5f);
    // A held finger: no drain, so one frame turns Flash by 3.25 × 60 / 60 degrees about the spot.
    Transform& flash = fight.rig.runner->GetTransform();
    // The direction from the spot to Flash, with height dropped and length made 1. The dot product
    // of two such vectors is the cosine of the angle between them, whatever the radius.
    const auto flat = [&] {
        const Vec3 offset = flash.Position() - kFightSpot;
        return glm::normalize(Vec3(offset.x, 0, offset.z));
    };
    const Vec3 before = flat();
    h.Step();
    const Vec3 after = flat();
    const float turned = glm::degrees(std::acos(glm::dot(before, after)));
    EXPECT_NEAR(turned, 3.25f, 1e-2f);
    h.Release();
    h.Step(60);
    // Exactly 1, not merely close to it: the drain stops at this floor, and the tornado is back at
    // its plain size.
    EXPECT_EQ(move.multiplier, 1);
    EXPECT_EQ(move.tornado->LocalScale(), Vec3(1));
}

TEST(FlashTornado, LaunchSendsTheTornadoAwayAndStopsFlashAtTheSpot) {
    FightRig fight(HeroType::HeroFlash);
    FlashTornado& move = fight.Give<FlashTornado>([](FlashTornado& m) { m.speed = 60; });
    fight.Enter(kBossLevel);
    for (int tap = 0; tap < 12; ++tap) fight.Tap();
    EXPECT_FALSE(move.canRotate);
    const Vec3 flash = fight.rig.runner->GetTransform().Position();
    // The launch puts Flash on the fight spot, where the tornado stood, while the tornado leaves
    // along Z.
    EXPECT_FLOAT_EQ(flash.x, kFightSpot.x);
    EXPECT_FLOAT_EQ(flash.z, kFightSpot.z);
    fight.rig.h.StepSeconds(1.6f);
    // By 1.6 seconds the tornado has covered its 40 units. It then shrinks, and is gone by the
    // second check, 2.7 seconds after the launch.
    EXPECT_NEAR(move.tornado->Position().z, kFightSpot.z + 40, 1e-3f);
    fight.rig.h.StepSeconds(1.1f);
    EXPECT_EQ(move.tornado->LocalScale(), Vec3(0));
    EXPECT_EQ(move.multiplier, 1);
    EXPECT_EQ(fight.rig.flow->speedMultiplier, 0.75f);
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

TEST(HarleyHammer, ChargeNeverShrinksBelowHalfAndIsPutAwayAfterTheBlow) {
    FightRig fight(HeroType::HeroHarley);
    HarleyHammer& move = fight.Give<HarleyHammer>([&](HarleyHammer& m) {
        m.animator = &fight.rig.BodyAnimator(HeroType::HeroHarley);
        m.chargeVfx = &fight.Prop("Charge");
        m.hammerTrail = &fight.Prop("Trail");
    });
    fight.rig.powerBar->dropSpeed = 0.01f;
    fight.Enter(kBossLevel);
    EXPECT_TRUE(move.chargeVfx->ActiveSelf());
    EXPECT_TRUE(move.hammerTrail->ActiveSelf());
    fight.Tap();
    // A tap is two frames: the press brings the scale to 1.45 and the frame with the finger lifted
    // drains 0.05.
    EXPECT_NEAR(move.chargeVfx->GetTransform().LocalScale().x, 1.45f - 0.05f, 1e-5f);
    // At 0.05 a frame, 40 frames would take 1.4 down to -0.6; the scale stops at 0.5.
    fight.rig.h.Step(40);
    EXPECT_EQ(move.chargeVfx->GetTransform().LocalScale(), Vec3(0.5f));
    // With no drain the twelve taps add up in full and are sure to launch.
    fight.rig.powerBar->dropSpeed = 0;
    for (int tap = 0; tap < 12; ++tap) fight.Tap();
    ASSERT_FALSE(fight.rig.powerBar->canTap);
    fight.rig.h.StepSeconds(1.6f);
    // The blow leaves the charge at its smallest size as well as hidden, so it does not keep the
    // size it was charged to.
    EXPECT_EQ(move.chargeVfx->GetTransform().LocalScale(), Vec3(0.5f));
    EXPECT_FALSE(move.chargeVfx->ActiveSelf());
    EXPECT_FALSE(move.hammerTrail->ActiveSelf());
}

// Both heroes use the same move; the hero decides which effect template is spawned and at what
// scale.
struct Cleave {
    const char* name;
    HeroType hero;
    const char* effect;
    float size;
};

class SilverFinisherTest : public ::testing::TestWithParam<Cleave> {};

TEST_P(SilverFinisherTest, EveryTapBurstsTheHerosOwnCharge) {
    const Cleave& c = GetParam();
    FightRig fight(c.hero);
    fight.Give<SilverFinisher>([&](SilverFinisher& m) { m.fxCleave = &fight.Prop("Cleave").AddComponent<ParticleSystem>(); });
    fight.Enter(kBossLevel);
    EXPECT_FALSE(fight.rig.runner->isMoving);
    fight.Tap();
    fight.Tap();
    int bursts = 0;
    for (SceneObject* copy : fight.rig.game->trash->Owner().Children()) {
        // Copies readied in advance are inactive and must not count as bursts. The name is
        // searched for the effect's name, not compared whole.
        if (!copy->ActiveSelf() || copy->Name().find(c.effect) == std::string::npos) continue;
        ++bursts;
        EXPECT_EQ(copy->GetTransform().LocalScale(), Vec3(c.size));
    }
    // One burst for each tap, with the first still showing when the second appears.
    EXPECT_EQ(bursts, 2);
}

INSTANTIATE_TEST_SUITE_P(Heroes, SilverFinisherTest,
                         ::testing::Values(Cleave{"IceGirl", HeroType::HeroIceGirl, "IceGirlCharge", 1.5f},
                                           Cleave{"Surfer", HeroType::HeroSilverSurfer, "SurferCharge", 2.5f}),
                         CaseName());

// The ball's scale gained by a tap, and lost in each frame that the bar drains.
struct BallSteps {
    const char* name;
    HeroType hero;
    float grow;
    float shrink;
};

class ChargedBeamTest : public ::testing::TestWithParam<BallSteps> {};

TEST_P(ChargedBeamTest, BallGrowsAndShrinksAndTheBeamFiresLevel) {
    const BallSteps& c = GetParam();
    FightRig fight(c.hero);
    Beam* beam = nullptr;
    // Taking the base class lets one setup serve both moves, as a function that accepts a
    // ChargedBeam also accepts either derived type. It fills beam in the enclosing test, so beam
    // is valid once Give has returned.
    const auto setup = [&](ChargedBeam& m) {
        m.beamCharge = &fight.Prop("Ball");
        SceneObject& beamObject = fight.Prop("Beam");
        beam = &beamObject.AddComponent<Beam>();
        m.beam = beam;
        beam->startBeam = &fight.rig.h.scene.CreateObject("StartFlare", &beamObject);
        beam->endBeam = &fight.rig.h.scene.CreateObject("EndFlare", &beamObject);
        beam->beam = &fight.rig.h.scene.CreateObject("Body", &beamObject);
        beam->lineRenderer = &beam->beam->AddComponent<LineRenderer>();
        SceneObject& muzzle = fight.Prop("Muzzle");
        muzzle.GetTransform().SetLocalPosition({0, 1.5f, 0.5f});
        m.startPoint = &muzzle.GetTransform();
    };
    // The two branches return unrelated derived types, so both are cast to the base to give the
    // conditional a common type.
    ChargedBeam& move = c.hero == HeroType::HeroIronMan
                            ? static_cast<ChargedBeam&>(fight.Give<IronManBeam>(setup))
                            : static_cast<ChargedBeam&>(fight.Give<SharkBeam>(setup));
    fight.rig.powerBar->dropSpeed = 0.01f;
    fight.Enter(kBossLevel);
    EXPECT_TRUE(move.beamCharge->ActiveSelf());
    // The beam's object was created active; the move keeps it hidden until the launch.
    EXPECT_FALSE(beam->Owner().ActiveSelf());
    fight.Tap();
    // The ball starts from nothing: one press and one draining frame leave 0.195 for Iron Man and
    // 0.95 for Shark.
    EXPECT_NEAR(move.beamCharge->GetTransform().LocalScale().x, c.grow - c.shrink, 1e-5f);
    // Far more frames than needed, as 0.195 at 0.005 a frame is gone after 39 and 0.95 at 0.05
    // after 19. The scale then has to rest at exactly 0 and not turn negative.
    fight.rig.h.Step(300);
    EXPECT_EQ(move.beamCharge->GetTransform().LocalScale(), Vec3(0));

    // With the drain off, twelve taps of 0.09 are certain to fill the bar.
    fight.rig.powerBar->dropSpeed = 0;
    for (int tap = 0; tap < 12; ++tap) fight.Tap();
    EXPECT_FALSE(move.beamCharge->ActiveSelf());
    ASSERT_TRUE(beam->Owner().ActiveSelf());
    // One frame for the beam to lay its line between the muzzle and the boss.
    fight.rig.h.Step();
    // The boss stands higher than the muzzle: the beam stays at the muzzle's height.
    const Vec3 source = move.startPoint->Position();
    // Point 0 of the line is the muzzle and point 1 the far end, which reaches the boss's depth, z
    // 36, and carries the end flare.
    const Vec3 target = beam->lineRenderer->GetPosition(1);
    EXPECT_EQ(beam->lineRenderer->GetPosition(0), source);
    EXPECT_FLOAT_EQ(target.y, source.y);
    EXPECT_FLOAT_EQ(target.z, kBossSpot.z);
    EXPECT_EQ(beam->endBeam->GetTransform().Position(), target);
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, ChargedBeamTest,
                         ::testing::Values(BallSteps{"IronMan", HeroType::HeroIronMan, 0.2f, 0.005f},
                                           BallSteps{"Shark", HeroType::HeroSharkMan, 1, 0.05f}),
                         CaseName());

}  // namespace
}  // namespace evo::test
