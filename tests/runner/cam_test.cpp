// The camera rig: follow after every frame, the snap after a reset, the fight
// view and its return, and the stored smoothing speed.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/core/case_name.h"
#include "tests/runner/runner_rig.h"

namespace evo::test {
namespace {

// Smallest angle between two headings in degrees, whichever way round the circle is shorter. For
// 350 and 10 the sum 350 - 10 + 180 is 520, which wraps to 160; less 180 that is -20, so the gap
// is 20 and not 340.
float AngleGap(float a, float b) { return std::abs(WrapDegrees(a - b + 180) - 180); }

TEST(CamFollow, ThePivotStandsOnTheGroundUnderTheRunnerWhateverItsHeight) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.runner->GetTransform().SetPosition({2, 7, 12});
    rig.h.Step();
    const Vec3 runner = rig.runner->GetTransform().Position();
    const Vec3 pivot = rig.cam->lookAtPlayer->Position();
    // Makes sure the runner is still high up after the frame. If it had dropped to the ground, a
    // pivot at height 0 would prove nothing.
    ASSERT_GT(runner.y, 6);
    EXPECT_FLOAT_EQ(pivot.x, runner.x);
    EXPECT_FLOAT_EQ(pivot.y, 0);
    EXPECT_FLOAT_EQ(pivot.z, runner.z);
    EXPECT_NEAR(rig.cam->qzCamera->GetTransform().LocalEulerAngles().x, rig.cam->X_ANGLE, 1e-3f);
}

TEST(CamFollow, SnapsToTheNewHeadingAfterAResetThenFollowsAtThePlayersSpeed) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.runner->GetTransform().SetEulerAngles({0, 90, 0});
    // At speed 50 a frame of 1/60 s closes about five sixths of the remaining angle: 90 degrees
    // shrink to roughly 15, 2.5, 0.4 and 0.07 in four frames.
    rig.h.Step(4);
    EXPECT_LT(AngleGap(rig.cam->lookAtPlayer->EulerAngles().y, 90), 1) << "speed 50 for 0.25 s after the reset";

    // Goes past the 0.25 s snap window, after which the rig returns to its base speed.
    rig.h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(rig.cam->rotationSpeed, rig.cam->baseRotationSpeed());
    rig.runner->GetTransform().SetEulerAngles({0, 180, 0});
    rig.h.Step();
    // At speed 2 one frame closes dt x 2 of the 90 degrees left.
    EXPECT_NEAR(AngleGap(rig.cam->lookAtPlayer->EulerAngles().y, 90), 90 * 2 / 60.f, 0.05f);
}

TEST(CamFollow, TheFightViewReturnsToTheExactSavedPoseAndResumesAtTheEnd) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.h.Step(40);
    rig.runner->isMoving = false;  // as the fight arena stops it
    Transform& camera = rig.cam->qzCamera->GetTransform();
    const Vec3 savedPos = camera.Position();
    const Quat savedRot = camera.Rotation();

    const Vec3 pivot = rig.cam->lookAtPlayer->Position();
    const Vec3 runnerAt = rig.runner->GetTransform().Position();

    rig.cam->ChangeCamAngle(rig.game->map->camTarget);
    // Moves the runner away during the fight view, so a pivot that still followed it would show up
    // in the comparison below.
    rig.runner->GetTransform().SetPosition(runnerAt + Vec3(3, 0, 5));
    rig.h.StepSeconds(1.1f);
    EXPECT_NEAR(glm::distance(camera.Position(), kFightViewPosition), 0, 1e-4f);
    EXPECT_FALSE(rig.cam->followPlayer);
    EXPECT_EQ(rig.cam->lookAtPlayer->Position(), pivot) << "no follow during the fight view";

    // The runner goes back to where the pivot stands. The follow resumes before the final checks,
    // and with the runner elsewhere it would carry the camera away from the saved pose.
    rig.runner->GetTransform().SetPosition(runnerAt);
    rig.cam->ResetCamToCharacter();
    rig.h.StepSeconds(0.5f);
    EXPECT_FALSE(rig.cam->FollowCharacterRotation) << "the follow waits for the return rotation";
    rig.h.StepSeconds(0.55f);
    EXPECT_TRUE(rig.cam->FollowCharacterRotation);
    EXPECT_TRUE(rig.cam->followPlayer);
    EXPECT_NEAR(glm::distance(camera.Position(), savedPos), 0, 1e-4f);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(camera.Rotation(), savedRot)), 1, 1e-6f);
}

TEST(CamFollow, ResetPutsTheCameraBackAtItsSavedPositionAndOffset) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    Transform& camera = rig.cam->qzCamera->GetTransform();
    const Vec3 start = camera.Position();
    rig.cam->ShakeCam();
    // Five frames into the shake the camera may be off its place, and the reset has to undo that
    // at once, before another frame runs.
    rig.h.Step(5);
    rig.cam->ResetCam();
    EXPECT_NEAR(glm::distance(camera.Position(), start), 0, 1e-4f);
    rig.h.Step();
    EXPECT_NEAR(glm::distance(camera.LocalPosition(), rig.cam->offSet()), 0, 1e-5f);
    rig.h.StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(rig.cam->qzCamera->FieldOfView(), rig.cam->targetFOV);
}

struct SpeedCase {
    const char* name;
    float stored;
    float expected;
};

class StoredCamSpeed : public ::testing::TestWithParam<SpeedCase> {};

// A stored 0 is replaced by the default speed of 2, and GetCamRot then returns 2 as well, so the
// manager and the camera agree. A stored 5 is kept as it is.
TEST_P(StoredCamSpeed, AStoredZeroMeansNotSet) {
    const SpeedCase& c = GetParam();
    // The value is seeded through the rig's callback because the camera has already taken its base
    // speed by the time the constructor returns.
    RunnerRig rig(HeroType::HeroFlash, [&c](MemoryStore& store) {
        store.SetFloat(StoredKey(DataManager::CAMROT), c.stored);
    });
    EXPECT_FLOAT_EQ(rig.cam->baseRotationSpeed(), c.expected);
    EXPECT_FLOAT_EQ(rig.data->GetCamRot(), c.expected);
    EXPECT_FLOAT_EQ(rig.cam->rotationSpeed, Cam::kSnapRotationSpeed) << "snapping until the first reset";
    rig.Start();
    rig.h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(rig.cam->rotationSpeed, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredCamSpeed,
                         ::testing::Values(SpeedCase{"Zero", 0, 2}, SpeedCase{"Chosen", 5, 5}), CaseName());

}  // namespace
}  // namespace evo::test
