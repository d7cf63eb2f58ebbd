#pragma once
// MainSceneShot: the base of the main scene's screenshot tests: the offscreen
// shot at the phone window size (the test is skipped without a display), the
// real main scene after its start-up frames, and pictures written beside the
// test binary for people to look at.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/backend/offscreen_shot.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {

class MainSceneShot : public ::testing::Test {
protected:
    // Start-up plus the first Home entry and the map copy's own set-up.
    static constexpr int kStartFrames = 10;

    void SetUp() override {
        std::string error;
        shot_ = OffscreenShot::Open(error);
        if (!shot_) GTEST_SKIP() << "no display for GL tests (" << error << "); install xvfb with tools/setup.sh";
        rig_ = std::make_unique<MainSceneRig>(nullptr, OffscreenShot::kScreen);
        rig_->Tick(kStartFrames);
    }

    // Draws the scene as evorun's screenshot does and writes the picture as `name`.
    void Shoot(const std::string& name) {
        shot_->Shoot(*rig_->scene);
        const std::string path = std::string(EVO_SHOT_DIR "/") + name;
        EXPECT_TRUE(shot_->Save(path)) << path;
    }

    // The scene goes before the GL context the shot holds.
    std::unique_ptr<OffscreenShot> shot_;
    std::unique_ptr<MainSceneRig> rig_;
};

}  // namespace evo::test
