// A content JSON file, as a mod or a damaged download would leave it: loaded
// as a template or an asset (templates of the shipped content may be nested
// in it), then instantiated into a game scene that runs a few frames. It may
// be refused with a ContentError, or its scripts may fail inside their
// callbacks; nothing else may happen.
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "fuzz/game_scene.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3;

// A content folder that holds the shipped content and the input as Fuzz/Input.json.
const fs::path& ContentWithInput() {
    static const fs::path root = [] {
        fs::path made = fs::temp_directory_path() / ("evorun-fuzz-content-" + std::to_string(getpid()));
        fs::remove_all(made);
        fs::create_directories(made / "Fuzz");
        for (const auto& entry : fs::directory_iterator(evo::fuzz::GameContent())) {
            fs::create_symlink(entry.path(), made / entry.path().filename());
        }
        return made;
    }();
    // Removed when the fuzzer ends (the links only, never what they point at).
    static const int removal = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    });
    (void)removal;
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& root = ContentWithInput();
    std::ofstream(root / "Fuzz/Input.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    evo::MemoryStore store;
    evo::fuzz::GameScene game(root.string(), store);
    try {
        if (evo::SceneObject* loaded = evo::Resources::Of(*game.scene).LoadTemplate("Fuzz/Input")) {
            evo::Instantiate(*loaded, nullptr);
        }
    } catch (const evo::ContentError&) {
        return 0;
    }
    game.Tick(kFrames);
    return 0;
}
