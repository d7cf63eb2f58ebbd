/*
 * Checks which quads the batch drops because they would not change the picture, and that a dropped
 * quad does not break a run. Each case puts the quad under test between two equal visible ones and
 * counts quads and runs.
 */
#include <gtest/gtest.h>

#include "engine/backend/gles3/quad_batch.h"
#include "engine/content/texture.h"

namespace evo {
namespace {

std::array<QuadVertex, 4> Square(float alpha, float size = 10) {
    const Color c{1, 1, 1, alpha};
    return {QuadVertex{{0, 0, 0}, {0, 0}, c}, QuadVertex{{0, size, 0}, {0, 1}, c}, QuadVertex{{size, size, 0}, {1, 1}, c},
            QuadVertex{{size, 0, 0}, {1, 0}, c}};
}

TEST(QuadBatch, LeavesOutQuadsThatWouldLeaveNoMarkAndKeepsTheRunWhole) {
    constexpr BlendState kAdditiveByAlpha{BlendFactor::SrcAlpha, BlendFactor::One, false};
    constexpr BlendState kAdditive{BlendFactor::One, BlendFactor::One, false};
    struct Case {
        const char* what;
        std::array<QuadVertex, 4> corners;
        BlendState blend;
        bool kept;
    };
    std::array<QuadVertex, 4> triangle = Square(1);
    // The fourth corner moves onto the third, leaving a triangle with half the square's area,
    // which still marks the picture.
    triangle[3] = triangle[2];
    const Case cases[] = {
        {"a visible quad", Square(1), kAlphaBlend, true},
        {"a quad shrunk to a point", Square(1, 0), kAlphaBlend, false},
        {"a see-through quad, alpha blended", Square(0), kAlphaBlend, false},
        {"a see-through quad, added by its alpha", Square(0), kAdditiveByAlpha, false},
        {"a see-through quad whose colour is added whatever its alpha", Square(0), kAdditive, true},
        {"a triangle (two corners met)", triangle, kAlphaBlend, true},
    };
    const Texture picture(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuadBatch batch;
        batch.AddQuad(Square(1), {}, kAlphaBlend);
        // On a texture of its own: were it added, it would split the run.
        batch.AddQuad(c.corners, picture.Handle(), c.blend);
        batch.AddQuad(Square(1), {}, kAlphaBlend);
        // A kept quad gives three quads in three runs, since its texture differs from its
        // neighbours'. A dropped one leaves the two neighbours to share one run.
        EXPECT_EQ(batch.QuadCount(), c.kept ? 3u : 2u);
        EXPECT_EQ(batch.Runs().size(), c.kept ? 3u : 1u);
    }
}

}  // namespace
}  // namespace evo
