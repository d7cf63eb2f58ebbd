/*
 * Loads the window module as a shared library at run time and returns what its entry function
 * gives. The work is done in the constructor of Opened, which a static in OpenWindowModule runs
 * once, so later calls get the first result again, a failure included.
 */
#include "app/window_module.h"

#include <dlfcn.h>

#include <filesystem>

namespace evo {

namespace {

struct Opened {
    const WindowModule* module = nullptr;
    std::string problem;

    Opened() {
        std::error_code error;
        // The module is looked for beside the program, or in the working directory if the link
        // can't be read. Either path holds a slash, so dlopen doesn't search the library
        // directories.
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::filesystem::path file = (error ? std::filesystem::path(".") : self.parent_path()) / kWindowModuleFile;
        // Kept open for the life of the process: the scene holds its objects.
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            // dlerror may return null, which a std::string can't be built from; the file name then
            // stands in.
            problem = "the window module could not be loaded: " + std::string(why ? why : file.string());
            return;
        }
        using Entry = const WindowModule* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(library, kWindowModuleEntry));
        if (entry == nullptr) {
            problem = "the window module " + file.string() + " has no " + kWindowModuleEntry;
            return;
        }
        module = entry();
    }
};

}  // namespace

const WindowModule* OpenWindowModule(std::string& problem) {
    static const Opened opened;
    // Written on success too, which clears what the caller's string held.
    problem = opened.problem;
    return opened.module;
}

}  // namespace evo
