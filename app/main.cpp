// evorun: the game. See README for the options.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/content_check.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/start_heap.h"
#include "engine/platform/log.h"

// An address-sanitized build: gcc says so with __SANITIZE_ADDRESS__, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define EVO_ADDRESS_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EVO_ADDRESS_SANITIZED
#endif
#endif

namespace {

// Ends the process after a game run, whose scene and window are left for the
// exit to take back: the libraries' own clean-up at exit (the GL driver's most
// of all) would only undo what the system undoes anyway. Output is flushed
// first. A sanitized build ends the ordinary way, so that its leak check runs.
int EndAfterRun(int code) {
#ifdef EVO_ADDRESS_SANITIZED
    return code;
#else
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    evo::PrepareStartHeap();
    evo::Options options;
    try {
        options = evo::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "evorun: %s\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(evo::UsageText(), stdout);
        return 0;
    }
    evo::Log::SetVerbose(options.verbose);
    try {
        if (options.checkContent) return evo::CheckContent(options.contentDir, std::cout) > 0 ? 1 : 0;
        return EndAfterRun(evo::RunGame(options));
    } catch (const std::exception& e) {
        evo::Log::Error(std::string("evorun: ") + e.what());
        return 1;
    }
}
