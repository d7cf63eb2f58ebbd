// A headless game draws nothing, so it reads no model file: the models its
// scenes name wait, unread, until a renderer or the content checker uses them.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/render/model.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

TEST(UndrawnModels, AHeadlessGameReadsNoModelAndAUseReadsIt) {
    MainSceneRig rig;
    rig.Tick(10);
    Resources& resources = *rig.scene->FindSystem<Resources>();
    for (const char* path : {"Models/Heroes/HeroFlash", "Models/Heroes/Bubble"}) {
        const Ref<Model> model = resources.Load<Model>(path);
        ASSERT_NE(model, nullptr) << path;
        EXPECT_FALSE(model->IsRead()) << path << " was read though nothing draws it";
        EXPECT_FALSE(model->Parts().empty()) << path;
        EXPECT_TRUE(model->IsRead()) << path;
    }
}

}  // namespace
}  // namespace evo::test
