/*
 * Builds what a page's frames need into one heap-held WebLoop and gives its address to the
 * browser's frame callback. The canvas is opened before the renderer is built, and the pointer
 * source is made before the listeners that push into it; a failure on the way returns false with
 * no frames started. After that a frame measures the real time, fits the canvas, ticks the scene
 * unless the page is hidden, and draws.
 */
#include "engine/backend/web/web_main_loop.h"

#include <emscripten.h>

#include <memory>

#include "engine/backend/gles3/gles3_renderer.h"
#include "engine/backend/web/web_back_key.h"
#include "engine/backend/web/web_canvas.h"
#include "engine/backend/web/web_pointers.h"
#include "engine/backend/web/web_visibility.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"

namespace evo {

namespace {

// Everything one page's frames use; it lives as long as the page.
struct WebLoop {
    WebLoop(Scene& s, WebRunOptions o) : scene(s), options(std::move(o)) {}

    Scene& scene;
    WebRunOptions options;
    // Declared before the renderer and the listeners: members are destroyed in reverse, so the
    // canvas outlives what uses it.
    std::unique_ptr<WebCanvas> canvas;
    std::unique_ptr<Gles3Renderer> renderer;
    InputSystem* input = nullptr;
    // Borrowed: the input system takes the source itself through SetSource, so this must not be
    // deleted.
    WebPointerSource* pointers = nullptr;
    std::unique_ptr<WebPointers> pointerEvents;
    std::unique_ptr<WebVisibility> visibility;
    std::unique_ptr<WebBackKey> backKey;
    double lastMs = 0;
    long frame = 0;
};

std::unique_ptr<WebLoop>& TheLoop() {
    static std::unique_ptr<WebLoop> loop;
    return loop;
}

void RunFrame(void* user) {
    WebLoop& loop = *static_cast<WebLoop*>(user);
    const double now = emscripten_get_now();
    // The time spent hidden is no frame time.
    if (loop.visibility->TakeShown()) loop.lastMs = now;
    // Milliseconds to seconds: now 1016 and lastMs 1000 give 0.016.
    const float realDelta = static_cast<float>((now - loop.lastMs) / 1000.0);
    // Moved on before the size check below, so frames skipped for an empty canvas do not pile up
    // into one long delta.
    loop.lastMs = now;

    loop.canvas->FollowPageSize();
    const Vec2 size = loop.canvas->FramebufferSize();
    if (size.x <= 0 || size.y <= 0) return;
    loop.input->SetScreenSize(size);
    if (!loop.visibility->Hidden()) loop.scene.Tick(realDelta);

    const FrameStats& stats = loop.renderer->Draw(loop.scene, size);
    if (loop.options.onFrame) loop.options.onFrame(++loop.frame, stats);
}

}  // namespace

bool StartWebMainLoop(Scene& scene, WebRunOptions options) {
    auto loop = std::make_unique<WebLoop>(scene, std::move(options));
    std::string error;
    loop->canvas = WebCanvas::Open(loop->options.maxPixelRatio, error);
    if (!loop->canvas) {
        Log::Error(error);
        return false;
    }
    Log::Info("Renderer: " + loop->canvas->RendererName());
    try {
        loop->renderer = std::make_unique<Gles3Renderer>(loop->options.fontsDirectory);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
    loop->input = scene.FindSystem<InputSystem>();
    if (!loop->input) loop->input = &scene.AddSystem<InputSystem>();
    auto pointers = std::make_unique<WebPointerSource>();
    loop->pointers = pointers.get();
    loop->input->SetSource(std::move(pointers));
    loop->pointerEvents = std::make_unique<WebPointers>(*loop->canvas, *loop->pointers);
    loop->visibility = std::make_unique<WebVisibility>(scene, *loop->pointers);
    BackButton* back = scene.FindSystem<BackButton>();
    if (!back) back = &scene.AddSystem<BackButton>();
    loop->backKey = std::make_unique<WebBackKey>(*back);
    // Taken after the setup above, so that work is not counted in the first frame's delta.
    loop->lastMs = emscripten_get_now();

    // Stored first, since the callback keeps a raw address; moving the unique_ptr leaves the
    // WebLoop itself where it is.
    TheLoop() = std::move(loop);
    // 0 frames per second: the browser's animation frames; no simulated infinite loop, so main returns.
    emscripten_set_main_loop_arg(RunFrame, TheLoop().get(), 0, EM_FALSE);
    return true;
}

}  // namespace evo
