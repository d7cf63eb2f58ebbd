// The windowed start's scene load on a thread of its own: what the build did is
// seen once Wait returns, and what it threw comes out of Wait, once.
#include "app/scene_load_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace evo {
namespace {

TEST(SceneLoadThread, WaitSeesTheBuildAndRethrowsItsFaultOnce) {
    struct Case {
        const char* what;
        bool throws;
    };
    const Case cases[] = {{"a build that ends", false}, {"a build that throws", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int built = 0;
        SceneLoadThread loading([&] {
            built = 7;
            if (c.throws) throw std::runtime_error("Scenes/Main.json: malformed JSON");
        });
        if (c.throws) {
            EXPECT_THROW(loading.Wait(), std::runtime_error);
        } else {
            EXPECT_NO_THROW(loading.Wait());
        }
        EXPECT_EQ(built, 7);
        EXPECT_NO_THROW(loading.Wait());
    }
}

TEST(SceneLoadThread, LeavingItUnwaitedStillWaitsForTheBuild) {
    int built = 0;
    { SceneLoadThread loading([&] { built = 7; }); }
    EXPECT_EQ(built, 7);
    // A fault no one asked for is dropped, not a crash of the process.
    { SceneLoadThread failing([] { throw std::runtime_error("dropped"); }); }
}

}  // namespace
}  // namespace evo
