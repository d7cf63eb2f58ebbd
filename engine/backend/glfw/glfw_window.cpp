/*
 * Opens the GLFW window with its OpenGL ES 3 context and turns GLFW's C callbacks into state the
 * caller can poll. Open starts the library, tries two ways of making the context and installs the
 * callbacks, which find their GlfwWindow through the window's user pointer. PollEvents runs them:
 * key presses and focus changes gather in events_ until TakeEvents, while mouse input goes
 * straight to the pointer sink. The destructor shuts down GLFW for the whole process, not just
 * this window.
 */
#include "engine/backend/glfw/glfw_window.h"

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include <cstdlib>


namespace evo {
namespace {

// GLFW reports errors through one process-wide callback; keep the last one.
std::string& LastGlfwError() {
    static std::string text;
    return text;
}

void OnGlfwError(int code, const char* description) {
    LastGlfwError() = std::string(description ? description : "unknown") + " (" + std::to_string(code) + ")";
}

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::Open(const WindowOptions& options, std::string& error) {
    // GLFW allows this call before glfwInit, so errors during initialisation are recorded too.
    glfwSetErrorCallback(OnGlfwError);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as missing; either one of the two is enough to go
    // on.
    if ((!display || !*display) && (!wayland || !*wayland)) {
        error = kNoDisplayError;
        return nullptr;
    }
    if (!glfwInit()) {
        error = kNoDisplayError;
        return nullptr;
    }
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    // No stencil: nothing draws with one, and a software driver keeping stencil
    // bits beside the depth pays for that on every depth test and write (a
    // quarter of a running frame's CPU on llvmpipe).
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
    // The system's own context first (GLX on X11): a software driver presents
    // through shared memory there, where EGL copies every frame down the X socket.
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_NATIVE_CONTEXT_API);
    GLFWwindow* handle = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    // Only the creation API changes for the second try; the other hints stay in force between
    // calls.
    if (!handle) {
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
        handle = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    }
    if (!handle) {
        error = "cannot open an OpenGL ES 3 window: " + LastGlfwError();
        // No GlfwWindow exists yet whose destructor would shut the library down, so this path does
        // it.
        glfwTerminate();
        return nullptr;
    }
    glfwMakeContextCurrent(handle);
    // The swap interval applies to the current context, so this has to follow
    // glfwMakeContextCurrent.
    glfwSwapInterval(options.vsync ? 1 : 0);

    std::unique_ptr<GlfwWindow> window(new GlfwWindow(handle));
    // The callbacks dereference this pointer, so it is set before they are installed. Returning
    // the unique_ptr moves ownership but not the object, so the address stays valid.
    glfwSetWindowUserPointer(handle, window.get());
    glfwSetKeyCallback(handle, [](GLFWwindow* w, int key, int, int action, int) {
        // Key repeats and releases are ignored, so holding Escape counts as one press.
        if (action != GLFW_PRESS) return;
        if (key == GLFW_KEY_ESCAPE) ++From(w)->events_.backPresses;
        if (key == GLFW_KEY_F12) ++From(w)->events_.screenshotPresses;
    });
    glfwSetWindowFocusCallback(handle, [](GLFWwindow* w, int focused) {
        GlfwWindow* self = From(w);
        self->events_.focusChanged = true;
        self->events_.focused = focused == GLFW_TRUE;
        // The button may be released while another window has the focus, so the drag is ended
        // here.
        if (!focused && self->sink_) self->sink_->CancelHeld();
    });
    glfwSetMouseButtonCallback(handle, [](GLFWwindow* w, int button, int action, int) {
        GlfwWindow* self = From(w);
        if (button != GLFW_MOUSE_BUTTON_LEFT || !self->sink_) return;
        double x = 0, y = 0;
        // GLFW's button callback carries no position, so the cursor is asked for it.
        glfwGetCursorPos(w, &x, &y);
        self->sink_->Push({0, action == GLFW_PRESS ? PointerPhase::Down : PointerPhase::Up, self->ToPixels(x, y)});
    });
    glfwSetCursorPosCallback(handle, [](GLFWwindow* w, double x, double y) {
        GlfwWindow* self = From(w);
        if (self->sink_) self->sink_->Push({0, PointerPhase::Move, self->ToPixels(x, y)});
    });
    return window;
}

GlfwWindow::~GlfwWindow() {
    // The window must go before glfwTerminate, after which its handle is no longer valid.
    glfwDestroyWindow(window_);
    glfwTerminate();
}

GlfwWindow* GlfwWindow::From(GLFWwindow* window) { return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window)); }

Vec2 GlfwWindow::ToPixels(double x, double y) const {
    int w = 0, h = 0, fw = 0, fh = 0;
    glfwGetWindowSize(window_, &w, &h);
    glfwGetFramebufferSize(window_, &fw, &fh);
    // Window units and framebuffer pixels differ on scaled displays: with a 540 x 1170 window on a
    // 1080 x 2340 framebuffer, (100, 100) becomes (200, 2140). A size of zero falls back to a
    // factor of 1 instead of dividing by it.
    const double sx = w > 0 ? double(fw) / w : 1, sy = h > 0 ? double(fh) / h : 1;
    // GLFW counts from the top; pointers count from the bottom.
    return {static_cast<float>(x * sx), static_cast<float>(fh - y * sy)};
}

void GlfwWindow::PollEvents() { glfwPollEvents(); }

WindowEvents GlfwWindow::TakeEvents() {
    WindowEvents taken = events_;
    // The counts and the change flag start over, but focused stays, since it is a state and not an
    // event.
    events_.backPresses = 0;
    events_.screenshotPresses = 0;
    events_.focusChanged = false;
    return taken;
}

bool GlfwWindow::ShouldClose() const { return glfwWindowShouldClose(window_); }

void GlfwWindow::SwapBuffers() { glfwSwapBuffers(window_); }

Vec2 GlfwWindow::FramebufferSize() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::string GlfwWindow::RendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null on failure, and a std::string must not be built from null.
    return name ? name : "";
}

}  // namespace evo
