// The store as the frame drives it: commits at the end of a frame that wrote,
// flushes on pause and quit, and a process killed right after a frame keeps
// that frame's writes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/prefs/memory_store.h"
#include "engine/prefs/preference_commit_system.h"
#include "engine/prefs/sqlite_store.h"
#include "tests/engine/platform/temp_dir.h"

namespace evo {
namespace {

constexpr float kFrame = 1 / 60.f;

// Runs `body` in a child process that then dies by SIGKILL, as a phone kills a game.
void RunAndKill(const std::function<void()>& body) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log::SetStderrEnabled(false);
        body();
        raise(SIGKILL);
        _exit(1);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

// In a child process: opens the store with the frame's commit system, makes the
// `inFrame` writes, ends the frame, makes the `afterFrame` writes, then dies by SIGKILL.
void FrameThenKill(const test::TempDir& dir, const std::function<void(PreferenceStore&)>& inFrame,
                   const std::function<void(PreferenceStore&)>& afterFrame) {
    RunAndKill([&] {
        SqliteStore store(dir.Str());
        Scene scene;
        scene.AddSystem<PreferenceCommitSystem>(store);
        inFrame(store);
        scene.Tick(kFrame);
        afterFrame(store);
    });
}

TEST(StoreDurabilityTest, KilledRightAfterAFrameThatWroteKeepsTheWrite) {
    test::TempDir dir;
    FrameThenKill(
        dir,
        [](PreferenceStore& store) {
            store.SetInt("LEVEL1", 5);
            store.SetString("QZ_PLAYER_FIRST_DAY", "1/2/2024");
        },
        [](PreferenceStore&) {});
    SqliteStore reopened(dir.Str());
    EXPECT_EQ(reopened.GetInt("LEVEL1", 0), 5);
    EXPECT_EQ(reopened.GetString("QZ_PLAYER_FIRST_DAY", ""), "1/2/2024");
}

TEST(StoreDurabilityTest, KilledMidFrameKeepsEveryEarlierFrame) {
    test::TempDir dir;
    FrameThenKill(
        dir, [](PreferenceStore& store) { store.SetInt("PLAYERGEMS1", 10); },
        [](PreferenceStore& store) {
            // Killed before this frame ends: these two may be lost.
            store.SetInt("PLAYERGEMS1", 11);
            store.SetInt("LEVEL1", 2);
        });
    SqliteStore reopened(dir.Str());
    EXPECT_GE(reopened.GetInt("PLAYERGEMS1", 0), 10);
}

// Counts what the frame asks of the store.
class CountingStore final : public MemoryStore {
public:
    void Commit() override { ++commits; }
    void Flush() override { ++flushes; }
    int commits = 0;
    int flushes = 0;
};

TEST(PreferenceCommitSystemTest, CommitsEachFrameAndFlushesOnPauseAndQuit) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> act;
        int commits;
        int flushes;
    };
    const Case cases[] = {
        {"two frames", [](Scene& s) { s.Tick(kFrame); s.Tick(kFrame); }, 2, 0},
        {"pause", [](Scene& s) { s.SetPaused(true); }, 0, 1},
        {"pause then resume", [](Scene& s) { s.SetPaused(true); s.SetPaused(false); }, 0, 1},
        {"quit", [](Scene& s) { s.Quit(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingStore store;
        Scene scene;
        scene.AddSystem<PreferenceCommitSystem>(store);
        c.act(scene);
        EXPECT_EQ(store.commits, c.commits);
        EXPECT_EQ(store.flushes, c.flushes);
    }
}

TEST(PreferenceCommitSystemTest, FramesWithoutWritesCommitNoTransaction) {
    test::TempDir dir;
    SqliteStore store(dir.Str());
    Scene scene;
    scene.AddSystem<PreferenceCommitSystem>(store);
    for (int i = 0; i < 10; ++i) scene.Tick(kFrame);
    EXPECT_EQ(store.CommittedTransactions(), 0);
    store.SetInt("a", 1);
    store.SetInt("b", 1);
    for (int i = 0; i < 10; ++i) scene.Tick(kFrame);
    EXPECT_EQ(store.CommittedTransactions(), 1);
}

}  // namespace
}  // namespace evo
