/*
 * Opens a window, an optional offscreen target and a renderer, then drives the scene in a loop
 * that polls events, ticks, draws and presents. The window comes first because the target and
 * renderer need its GL context. Setup failures return before the scene is touched; after that,
 * only a final screenshot that can't be saved changes the exit code. Window events reach the scene
 * through its pause state, back button and pointer source.
 */
#include "app/desktop_run.h"

#include <chrono>
#include <optional>

#include "app/left_to_the_exit.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal/openal_audio_backend.h"
#include "engine/backend/back_button.h"
#include "engine/backend/gles3/gles3_renderer.h"
#include "engine/backend/gles3/offscreen_target.h"
#include "engine/backend/gles3/png_writer.h"
#include "engine/backend/glfw/frame_pacer.h"
#include "engine/backend/glfw/glfw_window.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

constexpr long kScreenshotFrames = 30;
// With the default 30 frames this gives the scene half a second of game time before the picture,
// however slow the machine is.
constexpr float kScreenshotDelta = 1 / 60.0f;

// Keeps a system the scene already has, so its state and listeners survive and no second one is
// added.
template <class T>
T& FindOrAdd(Scene& scene) {
    if (T* system = scene.FindSystem<T>()) return *system;
    return scene.AddSystem<T>();
}

// Reads back the frame just drawn, so call it after Draw and before SwapBuffers, which leaves the
// back buffer undefined.
bool SaveFramebuffer(const std::string& path, Vec2 size) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    return WritePng(path, w, h, ReadPixels(w, h));
}

}  // namespace

std::string_view DesktopExitText(int code) {
    switch (code) {
        case kDesktopOk: return "";
        case kDesktopNoDisplay: return "No display to open the game window on; try ./play --headless --autoplay";
        default: return "The game window failed; see the log above";
    }
}

std::unique_ptr<AudioBackend> MakeDesktopAudio() { return OpenAlAudioBackend::Create(); }

int RunDesktop(Scene& scene, const DesktopOptions& options) {
    const bool offscreen = !options.screenshot.empty();
    if (options.width <= 0 || options.height <= 0) {
        Log::Error("window size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                   " is not positive");
        return kDesktopFailed;
    }
    WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.visible = !offscreen;
    std::string error;
    std::unique_ptr<GlfwWindow> window = GlfwWindow::Open(windowOptions, error);
    if (!window) {
        // Returned without a log line, since this code has its own player text; other errors are
        // logged because their text points to the log.
        if (error == kNoDisplayError) return kDesktopNoDisplay;
        Log::Error(error);
        return kDesktopFailed;
    }
    Log::Info("Renderer: " + window->RendererName());

    // Declared after the window so that both are destroyed before it, while the GL context still
    // exists.
    std::optional<OffscreenTarget> target;
    std::unique_ptr<Gles3Renderer> renderer;
    try {
        if (offscreen) target.emplace(options.width, options.height);
        renderer = std::make_unique<Gles3Renderer>(options.fontsDirectory);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return kDesktopFailed;
    }

    // Keep every use of the scene below this call. The early returns above skip it, so a caller
    // still loading on another thread must wait for that itself.
    if (options.awaitScene) options.awaitScene();
    InputSystem& input = FindOrAdd<InputSystem>(scene);
    BackButton& back = FindOrAdd<BackButton>(scene);
    if (!offscreen && !options.keepPointerSource) {
        auto pointers = std::make_unique<GlfwPointerSource>();
        // The window borrows the raw pointer while the input system takes ownership on the next
        // line.
        window->SetPointerSink(pointers.get());
        input.SetSource(std::move(pointers));
    }
    if (AudioSystem* audio = scene.FindSystem<AudioSystem>(); audio && dynamic_cast<NullAudioBackend*>(&audio->Backend())) {
        Log::Warning("the scene's sound is silent: build its AudioSystem with MakeDesktopAudio()");
    }

    // With frames 0, a screenshot run gets 30 and a window run gets 0, meaning no limit; frames
    // 120 gives 120 in both.
    const long frameLimit = options.frames > 0 ? options.frames : offscreen ? kScreenshotFrames : 0;
    FramePacer pacer(options.fpsCap);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool focused = true;
    int result = kDesktopOk;
    for (long frame = 1;; ++frame) {
        if (options.shouldStop && options.shouldStop()) break;
        window->PollEvents();
        const WindowEvents events = window->TakeEvents();
        // Comparing with the tracked state pauses or resumes the scene only on a real change.
        if (events.focusChanged && !offscreen && events.focused != focused) {
            focused = events.focused;
            scene.SetPaused(!focused);
            // The time spent away is no frame time.
            last = Clock::now();
        }
        for (int i = 0; i < events.backPresses; ++i) back.Press();

        const Vec2 size = offscreen ? Vec2{float(options.width), float(options.height)} : window->FramebufferSize();
        const auto now = Clock::now();
        const float realDelta = offscreen ? kScreenshotDelta : std::chrono::duration<float>(now - last).count();
        last = now;
        if (size.x > 0 && size.y > 0) input.SetScreenSize(size);
        // Paused (unfocused) or minimised: no game frames, just keep the window alive.
        if (focused) scene.Tick(realDelta);

        if (size.x > 0 && size.y > 0) {
            if (target) target->Bind();
            const FrameStats& stats = renderer->Draw(scene, size);
            for (int i = 0; i < events.screenshotPresses; ++i) {
                const std::string path = options.screenshotDirectory + "/evorun-" + std::to_string(frame) + ".png";
                if (SaveFramebuffer(path, size)) Log::Info("screenshot " + path);
            }
            // An offscreen run ends here, after the file is written, and the save decides the exit
            // code.
            if (offscreen && frame >= frameLimit) {
                result = SaveFramebuffer(options.screenshot, size) ? kDesktopOk : kDesktopFailed;
                if (options.onFrame) options.onFrame(frame, stats);
                break;
            }
            if (!offscreen) window->SwapBuffers();
            if (options.onFrame) options.onFrame(frame, stats);
        }
        // Counts loop passes, so paused or undrawn ones use up the limit too.
        if (frameLimit > 0 && frame >= frameLimit) break;
        if (window->ShouldClose()) break;
        pacer.Wait();
    }
    // The pointer source belongs to the scene's input system, so the window must not keep its
    // borrowed pointer beyond the run.
    window->SetPointerSink(nullptr);
    if (options.leaveToExit) {
        LeaveToTheExit(std::move(renderer));
        LeaveToTheExit(std::move(window));
    }
    return result;
}

}  // namespace evo
