#pragma once
// The UI font of the content, loaded once for every test of a run.

#include "engine/backend/gles3/font_atlas.h"

namespace evo::test {

const FontAtlas& FixtureFontAtlas();

}  // namespace evo::test
