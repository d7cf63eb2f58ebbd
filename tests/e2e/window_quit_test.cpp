// The window build ends as a player or a script expects: on SIGTERM it saves
// and exits cleanly, with --autoplay --levels N it quits after its last
// level, and a scene that does not load ends it with the fault logged. Runs evorun itself in a small window on the virtual X server.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/qz_behaviour.h"
#include "engine/prefs/sqlite_store.h"
#include "progression/data_manager.h"
#include "tests/support/main_scene_rig.h"

extern char** environ;

namespace evo::test {
namespace {

// Generous: a level in a software-rendered window takes about half a minute of play.
constexpr int kOutputWaitMs = 300'000;

// evorun in its window, its standard output on a pipe.
class WindowedEvorun {
public:
    explicit WindowedEvorun(const std::vector<std::string>& arguments) {
        // The system's GL stack leaks a few bytes per window that a sanitized build
        // would report at exit (see gl_leak_options.cpp); the game's own leaks are
        // checked by the suites that need no driver.
        ::setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<std::string> all = {EVO_EVORUN, "--content", EVO_SOURCE_DIR "/content", "--size", "135x292"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, EVO_EVORUN, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        out_ = pipeEnds[0];
    }
    ~WindowedEvorun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    WindowedEvorun(const WindowedEvorun&) = delete;
    WindowedEvorun& operator=(const WindowedEvorun&) = delete;

    bool Started() const { return pid_ > 0 && out_ >= 0; }
    // Reads output until a line starts with `prefix`; false at the end of the output or when none comes in time.
    bool WaitForLine(const std::string& prefix) {
        for (;;) {
            for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
                const std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                output_ += line + "\n";
                if (line.starts_with(prefix)) return true;
            }
            if (!ReadSome()) return false;
        }
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // Reads to the end of the output and reaps the process; its wait status, or -1 when it never ended.
    int Wait() {
        while (ReadSome()) {
        }
        output_ += pending_;
        pending_.clear();
        if (!ended_) return -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    const std::string& Output() const { return output_; }

private:
    // False at the end of the output, or when nothing came within the wait.
    bool ReadSome() {
        pollfd watch{out_, POLLIN, 0};
        if (::poll(&watch, 1, kOutputWaitMs) <= 0) return false;
        char buffer[512];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) {
            ended_ = true;
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool ended_ = false;
    std::string pending_;
    std::string output_;
};

std::filesystem::path FreshDataDirectory(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("evorun-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(WindowQuit, SigtermEndsTheWindowBuildCleanlyWithItsProgressStored) {
    const std::filesystem::path dataDir = FreshDataDirectory("sigterm");
    WindowedEvorun game({"--autoplay", "--levels", "5", "--seed", "3", "--data-dir", dataDir.string()});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForLine("level 1 ")) << game.Output();
    game.Signal(SIGTERM);
    const int status = game.Wait();
    ASSERT_NE(status, -1) << "SIGTERM did not end the window build\n" << game.Output();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << game.Output();

    SqliteStore store(dataDir.string());
    MainSceneRig restarted(&store);
    restarted.Tick(2);
    EXPECT_EQ(QZBehaviour::DATAMANAGER->GetLevel(), 2) << "the won level was not kept";
    std::filesystem::remove_all(dataDir);
}

TEST(WindowQuit, AutoplayQuitsTheWindowAfterItsLastLevel) {
    const std::filesystem::path dataDir = FreshDataDirectory("levels");
    WindowedEvorun game({"--autoplay", "--levels", "1", "--seed", "3", "--data-dir", dataDir.string()});
    ASSERT_TRUE(game.Started());
    const int status = game.Wait();
    ASSERT_NE(status, -1) << "the window stayed open after the last level\n" << game.Output();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << game.Output();
    EXPECT_NE(game.Output().find("level 1 "), std::string::npos) << game.Output();
    std::filesystem::remove_all(dataDir);
}

TEST(WindowQuit, ABrokenSceneEndsTheWindowBuildWithItsFaultLogged) {
    // The shipped content, but for a main scene file that does not parse.
    const std::filesystem::path content = FreshDataDirectory("broken-content");
    const std::filesystem::path dataDir = FreshDataDirectory("broken-data");
    std::filesystem::create_directories(content / "Scenes");
    for (const auto& entry : std::filesystem::directory_iterator(EVO_SOURCE_DIR "/content")) {
        if (entry.path().filename() != "Scenes") std::filesystem::create_directory_symlink(entry.path(), content / entry.path().filename());
    }
    { std::ofstream(content / "Scenes" / "Main.json") << "{\"objects\": [\n{\"name\": }]}"; }
    WindowedEvorun game({"--frames", "1", "--content", content.string(), "--data-dir", dataDir.string()});
    ASSERT_TRUE(game.Started());
    const int status = game.Wait();
    ASSERT_NE(status, -1) << game.Output();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream log(dataDir / "evorun.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("Scenes/Main.json:2: malformed JSON"), std::string::npos) << logged;
    std::filesystem::remove_all(content);
    std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace evo::test
