/*
 * Starts a program detached from the game, and opens addresses by passing them to xdg-open this
 * way. The program is looked up first, then two forks separate it from the game: the middle
 * process exits at once, and the game waits only for that one. A true result means the second fork
 * worked; whether the exec succeeded is not reported back.
 */
#include "engine/platform/desktop_browser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/log.h"

extern char** environ;

namespace evo {

namespace {
std::string FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (true) {
        const auto end = dirs.find(':');
        const std::string dir(dirs.substr(0, end));
        if (!dir.empty()) {
            const std::string candidate = (std::filesystem::path(dir) / name).string();
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        // Must come before the next line: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would never end.
        if (end == std::string_view::npos) return {};
        dirs.remove_prefix(end + 1);
    }
}
}  // namespace

bool SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    const std::string program = FindProgram(arguments[0]);
    if (program.empty()) {
        Log::Warning("cannot start '" + arguments[0] + "': not found");
        return false;
    }
    // Everything the children need is made before fork: between fork and exec only
    // async-signal-safe calls are allowed.
    std::vector<char*> argv;
    // The pointers borrow the strings in arguments, which stay alive through both forks.
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        Log::Warning("cannot start '" + arguments[0] + "': fork failed");
        return false;
    }
    if (child == 0) {
        // The grandchild is adopted by init, so nobody has to wait for it.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execve(program.c_str(), argv.data(), environ);
            // Reached only when execve fails; ends the grandchild without running exit handlers or
            // flushing stdio buffers copied from the game.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!started) Log::Warning("cannot start '" + arguments[0] + "': fork failed");
    return started;
}

bool DesktopBrowser::OpenWithDesktopOpener(const std::string& url) { return SpawnDetached({"xdg-open", url}); }

}  // namespace evo
