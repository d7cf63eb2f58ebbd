/*
 * Loads the font atlas on the first call and returns that instance afterwards.
 */
#include "tests/engine/backend/fixture_font.h"

#include <memory>

namespace evo::test {

const FontAtlas& FixtureFontAtlas() {
    static const std::unique_ptr<FontAtlas> atlas = FontAtlas::Load(EVO_SOURCE_DIR "/content/Fonts");
    return *atlas;
}

}  // namespace evo::test
