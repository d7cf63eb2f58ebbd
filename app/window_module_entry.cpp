// The window module's entry point; built into evorun_window.so only.
#include "app/window_module.h"

extern "C" __attribute__((visibility("default"))) const evo::WindowModule* EvoWindowModule() {
    static const evo::WindowModule module{&evo::RunDesktop, &evo::DesktopExitText, &evo::MakeDesktopAudio};
    return &module;
}
