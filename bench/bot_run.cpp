// bot_run: the bot plays levels of the real main scene headless (the good bot,
// 20 levels, seed 20240605 unless `--skill`, `--levels` and `--seed` say
// otherwise, as evorun reads them) and reports what a player would feel: mean and 99th-percentile time per frame,
// the longest steady frame and how many steady frames took over 1 ms (a hitch
// a player would see; steady frames are those outside level rebuilds, where
// the game's state or the map copy changes, and the frame after, where what
// came in sets itself up), heap allocations per steady
// frame, time to load the scene with all templates, time from the start of
// main to the end of the first frame, and peak memory.
// Targets: mean <= 100 us, p99 <= 500 us, no steady frame over 1 ms, no
// allocation outside rebuilds, start to first frame <= 100 ms, peak RSS <= 64 MB.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <iostream>
#include <string>
#include <vector>

#include "app/bot/autoplay_bot.h"
#include "app/bot/bot_finger.h"
#include "app/options.h"
#include "bench/alloc_counter.h"
#include "core/game.h"
#include "core/map.h"
#include "engine/core/random.h"
#include "engine/render/render_system.h"
#include "tests/support/main_scene_rig.h"

namespace {

// Folds the local pose of every object at and below `object` into an FNV-1a hash:
// two runs with the same seed must end with the same digest (locals only, so
// reading them settles no cached world pose).
void DigestPoses(const evo::SceneObject& object, std::uint64_t& hash) {
    const evo::Transform& t = object.GetTransform();
    const evo::Vec3 p = t.LocalPosition();
    const evo::Quat q = t.LocalRotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    }
    for (const evo::SceneObject* child : object.Children()) DigestPoses(*child, hash);
}

// This thread's CPU time: unlike the wall clock, it leaves out the time the
// thread waited for a core, which a busy shared machine adds to a few frames.
double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A steady frame longer than this is a hitch a player sees.
constexpr double kHitchMicros = 1000;

// Frames between two samples of the replay digest (sampled outside the timing).
constexpr long kDigestEvery = 60;

}  // namespace

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The bench's own run first; options given later take their place.
    std::vector<std::string> args = {"--seed", "20240605", "--levels", "20"};
    args.insert(args.end(), argv + 1, argv + argc);
    evo::Options options;
    try {
        options = evo::ParseOptions(args);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "bot_run: %s\n", e.what());
        return 2;
    }
    const int levels = options.levels;
    // A level may take its lost attempts too before it counts.
    const long frameLimit = levels * (evo::AutoplayBot::kRetries + 1) * 6000L;

    evo::GameRandom().Seed(options.seed);
    const auto loadStart = Clock::now();
    evo::test::MainSceneRig rig;
    // Headless, as `evorun --headless --autoplay` runs: nothing draws the particles.
    rig.scene->FindSystem<evo::RenderSystem>()->SetDrawn(false);
    const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
    auto finger = std::make_unique<evo::BotFinger>();
    evo::BotFinger& held = *finger;
    rig.input->SetSource(std::move(finger));
    // Straight to the terminal, as evorun prints them: a buffer growing with
    // the report would allocate in frames the game left alone.
    evo::AutoplayBot& bot = rig.scene->AddSystem<evo::AutoplayBot>(held, options.skill, levels, std::cout);

    std::vector<double> frameMicros;
    frameMicros.reserve(static_cast<std::size_t>(frameLimit));
    long steadyFrames = 0, allocFrames = 0, spawnAllocFrames = 0, slowSteadyFrames = 0, slowSteadyCpuFrames = 0;
    double longestSteadyMicros = 0, longestSteadyCpuMicros = 0;
    std::uint64_t steadyAllocs = 0;
    double firstFrameMs = 0;
    std::uint64_t replayDigest = 14695981039346656037ull;
    evo::States lastState = evo::States::None;
    const evo::Object* lastMap = nullptr;
    // A new map copy, and a menu a new state shows, set themselves up on their
    // own first frame, the one after the rebuild.
    bool settingUp = false;
    for (long frame = 0; frame < frameLimit && !bot.Done(); ++frame) {
        const std::size_t objectsBefore = rig.scene->ObjectCount();
        const std::uint64_t allocsBefore = evo::bench::AllocationCount();
        const double cpu0 = ThreadCpuMicros();
        const auto t0 = Clock::now();
        rig.scene->Tick(evo::test::MainSceneRig::kFrame);
        const auto t1 = Clock::now();
        const double cpuMicros = ThreadCpuMicros() - cpu0;
        const std::uint64_t allocs = evo::bench::AllocationCount() - allocsBefore;
        frameMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        if (frame % kDigestEvery == 0) {
            for (const evo::SceneObject* root : rig.scene->Roots()) DigestPoses(*root, replayDigest);
        }
        if (frame == 0) firstFrameMs = std::chrono::duration<double, std::milli>(t1 - start).count();
        const evo::Game& game = rig.TheGame();
        const evo::Object* map = game.map.Get();
        const bool mapChanged = map != lastMap;
        const bool stateChanged = game.state() != lastState;
        const bool rebuild = frame == 0 || stateChanged || mapChanged || settingUp;
        settingUp = stateChanged || mapChanged;
        lastState = game.state();
        lastMap = map;
        if (rebuild) continue;
        ++steadyFrames;
        longestSteadyMicros = std::max(longestSteadyMicros, frameMicros.back());
        if (frameMicros.back() > kHitchMicros) ++slowSteadyFrames;
        longestSteadyCpuMicros = std::max(longestSteadyCpuMicros, cpuMicros);
        if (cpuMicros > kHitchMicros) ++slowSteadyCpuFrames;
        steadyAllocs += allocs;
        if (allocs == 0) continue;
        ++allocFrames;
        // Effects, floating texts and fragments are objects made from templates.
        if (rig.scene->ObjectCount() != objectsBefore) ++spawnAllocFrames;
    }
    std::vector<double> sorted = frameMicros;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    const double p99 = sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    std::printf("seed, skill               %llu, %s\n", static_cast<unsigned long long>(options.seed),
                options.skill == evo::BotSkill::Good ? "good" : "poor");
    std::printf("levels finished           %d of %d%s\n", bot.LevelsFinished(), levels, bot.Stuck() ? " (stuck)" : "");
    std::printf("frames                    %zu\n", frameMicros.size());
    std::printf("time per frame, mean      %.1f us (target <= 100)\n", mean);
    std::printf("time per frame, p99       %.1f us (target <= 500)\n", p99);
    std::printf("longest steady frame      %.1f us (target < 1000), %.1f us on the CPU\n", longestSteadyMicros,
                longestSteadyCpuMicros);
    std::printf("steady frames over 1 ms   %ld of %ld (target 0), %ld on the CPU\n", slowSteadyFrames, steadyFrames,
                slowSteadyCpuFrames);
    std::printf("allocations per frame     %.3f outside rebuilds, in %ld of %ld frames (target 0)\n",
                steadyFrames > 0 ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0.0,
                allocFrames, steadyFrames);
    std::printf("  of which spawn objects  %ld frames (effects, floating texts, fragments)\n", spawnAllocFrames);
    std::printf("load scene and templates  %.1f ms\n", loadMs);
    std::printf("start to first frame      %.1f ms (target <= 100)\n", firstFrameMs);
    std::printf("replay digest             %016llx (the same seed must give the same digest)\n",
                static_cast<unsigned long long>(replayDigest));
    std::printf("peak memory (RSS)         %.1f MB (target <= 64)\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
