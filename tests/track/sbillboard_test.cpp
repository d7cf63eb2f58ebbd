/*
 * Checks which camera a billboard follows and that it matches that camera's direction within the
 * same frame. A script turns the custom camera during the frame's updates, so a billboard that
 * read the direction too early would be one turn behind. The same test body runs once for each
 * combination of the two custom camera settings.
 */
#include "track/sbillboard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/script.h"
#include "engine/render/camera.h"
#include "tests/track/track_rig.h"

namespace evo::test {
namespace {

// Turns a camera during the frame's updates, as a camera rig would.
class CameraTurner : public Script {
    EVO_TYPE(CameraTurner)

public:
    // Must be set before the first frame, since OnFrame uses it without a check.
    Ref<Transform> target;
    void OnFrame() override { target->Rotate({0, 10, 0}); }
};

// One combination of settings and the camera expected from it. The custom camera is followed when
// it is both wanted and set; otherwise the game camera is.
struct BillboardCase {
    const char* name;
    bool useCumtomCam;
    bool hasCustomCam;
    bool followsCustom;
};

class SbillboardTest : public ::testing::TestWithParam<BillboardCase> {};

TEST_P(SbillboardTest, FacesTheWayItsCameraLooksAtTheEndOfEveryFrame) {
    const BillboardCase& c = GetParam();
    TrackRig rig(HeroType::HeroFlash);
    Sbillboard* billboard = nullptr;
    SceneObject& custom = rig.h.scene.CreateObject("CustomCam");
    custom.GetTransform().SetEulerAngles({10, 30, 0});
    {
        // The scope holds back the scripts' creation step until it closes, so the billboard's
        // fields are already filled in when that step runs.
        Scene::BuildScope build(rig.h.scene);
        SceneObject& object = rig.h.scene.CreateObject("Billboard");
        object.GetTransform().SetPosition({2, 1, 5});
        billboard = &object.AddComponent<Sbillboard>();
        billboard->useCumtomCam = c.useCumtomCam;
        if (c.hasCustomCam) billboard->customCam = &custom.GetTransform();
        rig.h.scene.CreateObject("Turner").AddComponent<CameraTurner>().target = &custom.GetTransform();
    }
    rig.Play();
    const Transform& gameCam = rig.cam->qzCamera->GetTransform();
    const Transform& followed = c.followsCustom ? custom.GetTransform() : gameCam;
    EXPECT_EQ(billboard->targetCam().Get(), &followed);

    for (int frame = 0; frame < 3; ++frame) {
        // In the custom camera case a lag of one 10 degree turn would put the two forward vectors
        // about 0.17 apart, far beyond the tolerance of 0.001.
        rig.h.Step();
        // The camera turned during this very frame: the billboard has caught up already.
        EXPECT_LT(glm::distance(billboard->GetTransform().Forward(), followed.Forward()), 1e-3f) << frame;
        // The billboard takes over the camera's direction and not its place.
        EXPECT_NEAR(billboard->GetTransform().Position().x, 2, 1e-5f);
    }
    EXPECT_EQ(rig.h.Errors(), 0);
}

// The name of a case becomes part of the test's name, so it must be unique and made of characters
// that are valid there.
INSTANTIATE_TEST_SUITE_P(Cameras, SbillboardTest,
                         ::testing::Values(BillboardCase{"GameCamera", false, false, false},
                                           BillboardCase{"CustomCamera", true, true, true},
                                           BillboardCase{"CustomWantedButMissing", true, false, false},
                                           BillboardCase{"CustomSetButNotWanted", false, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace evo::test
