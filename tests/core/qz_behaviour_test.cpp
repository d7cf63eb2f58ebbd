/*
 * Checks the static slots through which game scripts find each other, the clean-up hook that
 * quitting skips, and the screen scale helpers. A script fills its slot when it is created, and
 * the slot reads as null once the object has been freed at the end of a frame. The kit core
 * differs: it does not write the game's slot, which is filled when a game script is created and
 * finds the slot empty. Because slots are static, they are shared by all scripts and can carry
 * over from one test to the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/core_types.h"
#include "core/game.h"
#include "core/qz_behaviour.h"
#include "core/resources_manager.h"
#include "core/screen_size.h"
#include "engine/core/type_registry.h"
#include "engine/platform/log.h"
#include "engine/core/scene.h"
#include "kit/kit_types.h"
#include "kit/core/qz_manager.h"
#include "progression/data_manager.h"
#include "progression/progression_types.h"
#include "runner/cam.h"
#include "runner/player.h"
#include "runner/runner_types.h"
#include "tests/core/case_name.h"

namespace evo {
namespace {

void Tick(Scene& scene) { scene.Tick(1 / 60.f); }

// A plain game script.
class Plain : public QZBehaviour {
    EVO_TYPE(Plain)
};

// Counts its quit-aware clean-ups (the character removes its listener there).
class Detaching : public QZBehaviour {
    EVO_TYPE(Detaching)

public:
    // Must be set before the script is destroyed, since the hook dereferences it without a check.
    int* detached = nullptr;
    void OnDestroyNotQuitting() override { ++*detached; }
};

struct SlotCase {
    const char* name;
    std::function<Component&(SceneObject&)> add;
    // Returns the common Object base, so one test body can compare slots of different script types
    // by address.
    std::function<Object*()> slot;
};

class RegistrySlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(RegistrySlot, HoldsItsScriptUntilTheObjectIsFreed) {
    LogCapture quiet;  // a lone Game cannot enter Home; its report is not what this checks
    Scene scene;
    SceneObject& object = scene.CreateObject(GetParam().name);
    Component& script = GetParam().add(object);
    EXPECT_EQ(GetParam().slot(), &script);
    scene.Destroy(object);
    EXPECT_EQ(GetParam().slot(), &script) << "a destroyed object lives until the frame ends";
    Tick(scene);
    EXPECT_EQ(GetParam().slot(), nullptr) << "a slot whose object was destroyed counts as absent";
}

// Both scripts are alive here and the last one wins, whereas a live QZMANAGER slot keeps its first
// value.
TEST_P(RegistrySlot, ALaterRegistrationOverwrites) {
    Scene scene;
    GetParam().add(scene.CreateObject("first"));
    Component& second = GetParam().add(scene.CreateObject("second"));
    EXPECT_EQ(GetParam().slot(), &second);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, RegistrySlot,
    ::testing::Values(
        SlotCase{"GAME", [](SceneObject& o) -> Component& { return o.AddComponent<Game>(); },
                 [] { return static_cast<Object*>(QZBehaviour::GAME.Get()); }},
        SlotCase{"DATAMANAGER", [](SceneObject& o) -> Component& { return o.AddComponent<DataManager>(); },
                 [] { return static_cast<Object*>(QZBehaviour::DATAMANAGER.Get()); }},
        SlotCase{"RESOURCESMANAGER",
                 [](SceneObject& o) -> Component& { return o.AddComponent<ResourcesManager>(); },
                 [] { return static_cast<Object*>(QZBehaviour::RESOURCESMANAGER.Get()); }},
        SlotCase{"PLAYER", [](SceneObject& o) -> Component& { return o.AddComponent<Player>(); },
                 [] { return static_cast<Object*>(QZBehaviour::PLAYER.Get()); }},
        SlotCase{"CAM", [](SceneObject& o) -> Component& { return o.AddComponent<Cam>(); },
                 [] { return static_cast<Object*>(QZBehaviour::CAM.Get()); }}),
    test::CaseName{});

TEST(Registry, IsInitFollowsTheLifeOfGame) {
    Scene scene;
    EXPECT_FALSE(QZBehaviour::IsInit());
    SceneObject& object = scene.CreateObject("Game");
    object.AddComponent<Game>();
    EXPECT_TRUE(QZBehaviour::IsInit());
    scene.Destroy(object);
    Tick(scene);
    EXPECT_FALSE(QZBehaviour::IsInit());
}

TEST(Registry, InstanceAccessorsReadAndWriteTheSlots) {
    Scene scene;
    Plain& plain = scene.CreateObject("Plain").AddComponent<Plain>();
    Cam& cam = scene.CreateObject("Cam").AddComponent<Cam>();
    Cam& other = scene.CreateObject("Other").AddComponent<Cam>();
    // Creating the second Cam has already overwritten the slot, so the accessor gives that one and
    // not the first.
    EXPECT_EQ(plain.cam(), &other);
    plain.SetCam(&cam);
    EXPECT_EQ(QZBehaviour::CAM, &cam);
    // The change made through one script is visible through another, because both read the same
    // static slot.
    EXPECT_EQ(other.cam(), &cam);
}

class KitCatchUp : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterKitTypes();
        // Plain is local to this file, so the two calls above do not cover it. The first test
        // below needs its place in the execution order to come after the kit core.
        TypeRegistry::Get().Register<Plain>(0);
    }
    Scene scene;
};

TEST_F(KitCatchUp, AKitCoreCreatedFirstIsCopiedByTheFirstGameScript) {
    {
        // Creation callbacks wait until this scope closes and then run in execution order. Without
        // it, Plain would be created before any core existed and would find nothing to copy.
        Scene::BuildScope build(scene);
        // Document order puts the game script first; execution order puts the core first.
        scene.CreateObject("Plain").AddComponent<Plain>();
        scene.CreateObject("Kit").AddComponent<QZManager>();
    }
    ASSERT_NE(QZManager::instance, nullptr);
    EXPECT_EQ(QZBehaviour::QZMANAGER, QZManager::instance);
}

TEST_F(KitCatchUp, AKitCoreCreatedLaterIsCopiedByALaterGameScript) {
    // The slot is static and may still hold a value from elsewhere, so it is cleared to make the
    // null checks below meaningful.
    QZBehaviour::QZMANAGER = nullptr;
    scene.CreateObject("Early").AddComponent<Plain>();
    EXPECT_EQ(QZBehaviour::QZMANAGER, nullptr);
    QZManager& kit = scene.CreateObject("Kit").AddComponent<QZManager>();
    EXPECT_EQ(QZBehaviour::QZMANAGER, nullptr) << "the core does not fill the game's slot itself";
    scene.CreateObject("Late").AddComponent<Plain>();
    EXPECT_EQ(QZBehaviour::QZMANAGER, &kit);
}

TEST_F(KitCatchUp, ADestroyedCoreCountsAsAbsentAndIsReplaced) {
    SceneObject& firstKit = scene.CreateObject("Kit1");
    firstKit.AddComponent<QZManager>();
    scene.CreateObject("A").AddComponent<Plain>();
    scene.Destroy(firstKit);
    // Ends the frame so the core is really freed; until then the slot would still count as filled
    // and the next script would leave it alone.
    Tick(scene);
    EXPECT_EQ(QZBehaviour::QZMANAGER, nullptr);
    QZManager& secondKit = scene.CreateObject("Kit2").AddComponent<QZManager>();
    scene.CreateObject("B").AddComponent<Plain>();
    EXPECT_EQ(QZBehaviour::QZMANAGER, &secondKit);
}

TEST_F(KitCatchUp, ALiveSlotIsNotOverwritten) {
    QZManager& firstKit = scene.CreateObject("Kit1").AddComponent<QZManager>();
    // This script copies the first core into the slot. The script created after the second core
    // then finds a live value and keeps it.
    scene.CreateObject("A").AddComponent<Plain>();
    scene.CreateObject("Kit2").AddComponent<QZManager>();
    scene.CreateObject("B").AddComponent<Plain>();
    EXPECT_EQ(QZBehaviour::QZMANAGER, &firstKit);
}

struct EndCase {
    const char* name;
    bool quit;
    int detachedRuns;
};

class QuitAwareDestruction : public ::testing::TestWithParam<EndCase> {};

TEST_P(QuitAwareDestruction, OnDestroyNotQuittingRunsOnlyOutsideQuit) {
    // Declared before the scene so that it outlives the script that holds a pointer to it.
    int detached = 0;
    Scene scene;
    SceneObject& object = scene.CreateObject("Runner");
    Detaching& script = object.AddComponent<Detaching>();
    script.detached = &detached;
    Tick(scene);
    EXPECT_FALSE(script.isQuitting());
    if (GetParam().quit) {
        scene.Quit();
    } else {
        scene.Destroy(object);
        // Destroy only marks the object; the hook has run by the end of this frame. The quit
        // branch needs no Tick because it expects no run.
        Tick(scene);
    }
    EXPECT_EQ(detached, GetParam().detachedRuns);
}

INSTANTIATE_TEST_SUITE_P(Ends, QuitAwareDestruction,
                         ::testing::Values(EndCase{"DestroyedInPlay", false, 1}, EndCase{"ApplicationQuit", true, 0}),
                         test::CaseName{});

TEST(ScreenScale, ComparesTheScreenWithTheReferenceLayout) {
    EXPECT_FLOAT_EQ(QZBehaviour::ScreenScaleW(), 1.0f);
    EXPECT_FLOAT_EQ(QZBehaviour::ScreenScaleH(), 1.0f);
    // The reference layout works out as 1248 by 2688: 624 / 1248 gives 0.5 and 4032 / 2688 gives
    // 1.5. One side shrinks while the other grows, so a swapped width and height would fail.
    SetScreenSizeSource([] { return ScreenSize{624, 4032}; });
    EXPECT_FLOAT_EQ(QZBehaviour::ScreenScaleW(), 0.5f);
    EXPECT_FLOAT_EQ(QZBehaviour::ScreenScaleH(), 1.5f);
    // An empty source brings back the default size. Left out, the replaced size would leak into
    // later tests.
    SetScreenSizeSource({});
    EXPECT_FLOAT_EQ(QZBehaviour::ScreenScaleW(), 1.0f);
}

}  // namespace
}  // namespace evo
