#pragma once
// GlfwWindow: the desktop window with an OpenGL ES 3.0 context (the WebGL2
// dialect), made by the system's own interface (GLX on X11) or else through
// EGL, its mouse, keys and focus. One window per process.
//
// Keys the run cares about are counted between TakeEvents calls: Escape (the
// back button) and F12 (a screenshot). Focus changes are reported as the last
// state seen. The mouse goes to the pointer sink, in framebuffer pixels with
// the origin at the bottom-left.

#include <memory>
#include <string>

#include "engine/backend/glfw/glfw_pointer_source.h"
#include "engine/core/math.h"

struct GLFWwindow;

namespace evo {

struct WindowOptions {
    int width = 540;
    int height = 1170;
    std::string title = "Evo Run";
    // Hidden windows only draw offscreen (screenshots).
    bool visible = true;
    bool resizable = true;
    bool vsync = true;
};

// What happened since the last TakeEvents.
struct WindowEvents {
    int backPresses = 0;
    int screenshotPresses = 0;
    // Set when focus changed: true gained, false lost.
    bool focusChanged = false;
    bool focused = true;
};

class GlfwWindow {
public:
    // The window, or nullptr with `error` set: "no display" when there is no
    // display to open it on, else what failed.
    static std::unique_ptr<GlfwWindow> Open(const WindowOptions& options, std::string& error);
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    // Where mouse events go (not owned; null: nowhere).
    void SetPointerSink(GlfwPointerSource* sink) { sink_ = sink; }
    // Takes in the system's events (runs the callbacks).
    void PollEvents();
    WindowEvents TakeEvents();
    bool ShouldClose() const;
    // Presents the frame drawn into the window's framebuffer.
    void SwapBuffers();
    // The drawable size in pixels (0 x 0 while minimised).
    Vec2 FramebufferSize() const;
    // The GL renderer string ("llvmpipe ..." under Xvfb).
    std::string RendererName() const;

private:
    explicit GlfwWindow(GLFWwindow* window) : window_(window) {}
    static GlfwWindow* From(GLFWwindow* window);
    Vec2 ToPixels(double x, double y) const;

    GLFWwindow* window_;
    GlfwPointerSource* sink_ = nullptr;
    WindowEvents events_;
};

// The text for `error` of Open when there is no display.
inline constexpr const char* kNoDisplayError = "no display";

}  // namespace evo
