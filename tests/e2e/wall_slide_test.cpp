// A runner that cannot smash the first map's Harley wall stops at it; steered
// against it even a little, it slides along the wall's face briskly and gets
// round its end (frames stepped on the shipped scene and map).

#include <gtest/gtest.h>

#include "core/qz_behaviour.h"
#include "engine/physics/rigid_body.h"
#include "runner/character.h"
#include "runner/player.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Map0's Harley wall fills the left lane (x -5 to 0) at z 150.
constexpr float kWallZ = 150;
constexpr float kLeftLane = -2.5f;
// Two seconds of frames: the wall is passed well within them.
constexpr int kSlideFrames = 120;

class WallSlide : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Tick(10);
        rig.Click("Canvas/MenuHome/Play");
        ASSERT_EQ(rig.TheGame().state(), States::Playing);
        runner = QZBehaviour::PLAYER->character.Get();
        Transform& t = runner->GetTransform();
        t.SetPosition({kLeftLane, t.Position().y, kWallZ - 10});
        rig.Tick(kSlideFrames);
        ASSERT_LT(Position().z, kWallZ) << "the wall did not stop the runner";
        stopped = Position();
    }
    Vec3 Position() const { return runner->rbCharacter()->Position(); }

    MainSceneRig rig;
    Character* runner = nullptr;
    Vec3 stopped{0};
};

TEST_F(WallSlide, HeadingStraightAtTheWallTheRunnerStandsAtIt) {
    rig.Tick(kSlideFrames);
    EXPECT_NEAR(Position().x, stopped.x, 0.01f);
    EXPECT_LT(Position().z, kWallZ);
}

TEST_F(WallSlide, SteeredALittleTheRunnerSlidesRoundTheWall) {
    runner->Turn(3);
    rig.Tick(kSlideFrames);
    EXPECT_GT(Position().z, kWallZ + 1) << "the runner is still at the wall, at x " << Position().x;
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

TEST_F(WallSlide, SteeredTheOtherWayItSlidesToTheRailAndStaysInTheLane) {
    runner->Turn(-3);
    rig.Tick(kSlideFrames);
    EXPECT_LT(Position().x, stopped.x - 1) << "no slide toward the rail";
    EXPECT_LT(Position().z, kWallZ) << "the runner went through the wall";
}

}  // namespace
}  // namespace evo::test
