#pragma once
// The window module: everything evorun needs only when it opens a window (the
// GLFW window, the GLES 3 renderer, OpenAL sound) lives in a module of its own,
// evorun_window.so beside the executable, opened when a window is asked for.
// A headless run never loads it, nor the GL, X11 and sound libraries it links.
// The module takes the engine from the executable, which exports its symbols,
// so both share one object registry, one log and one scene.

#include <memory>
#include <string>
#include <string_view>

#include "app/desktop_run.h"

namespace evo {

// What the module offers: the functions of desktop_run.h.
struct WindowModule {
    int (*runDesktop)(Scene& scene, const DesktopOptions& options);
    std::string_view (*exitText)(int code);
    std::unique_ptr<AudioBackend> (*makeAudio)();
};

// The name of the module's one exported function, which returns its WindowModule.
inline constexpr const char* kWindowModuleEntry = "EvoWindowModule";
// The module's file name, looked for beside the executable.
inline constexpr const char* kWindowModuleFile = "evorun_window.so";

// Opens the module on first call; nullptr when it cannot (`problem` says why).
const WindowModule* OpenWindowModule(std::string& problem);

}  // namespace evo
