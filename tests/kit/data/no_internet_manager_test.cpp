#include <gtest/gtest.h>

#include "kit/data/no_internet_manager.h"
#include "tests/kit/kit_fixture.h"

namespace evo::test {
namespace {

// Stands in for the home screen, which asks after every frame's updates.
class HomeScreen : public Script {
    EVO_TYPE(HomeScreen)

public:
    // Must be set before the first tick, since the callback uses it without a check.
    Ref<NoInternetManager> offline;
    void OnAfterFrame() override { offline->CheckInternet(); }
};

class NoInternetTest : public KitFixture {};

TEST_F(NoInternetTest, TheOfflineScreenFollowsConnectivityFrameByFrame) {
    Launch();
    SceneObject& screen = scene->CreateObject("Offline", root);
    NoInternetManager* manager = nullptr;
    {
        // The canvas is assigned within the scope, so the manager already has it when it starts
        // and can hide it.
        Scene::BuildScope build(*scene);
        SceneObject& holder = scene->CreateObject("NoInternet", root);
        manager = &holder.AddComponent<NoInternetManager>();
        manager->canvas = &screen;
    }
    EXPECT_FALSE(screen.ActiveSelf()) << "hidden at creation";
    scene->CreateObject("Home").AddComponent<HomeScreen>().offline = manager;

    Tick();
    EXPECT_FALSE(screen.ActiveSelf());
    platform.network.SetReachability(NetworkReachability::NotReachable);
    Tick();
    EXPECT_TRUE(screen.ActiveSelf());
    // Carrier data counts as connected, just like other networks.
    platform.network.SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Tick();
    EXPECT_FALSE(screen.ActiveSelf()) << "gone on the first frame after the network returns";
}

}  // namespace
}  // namespace evo::test
