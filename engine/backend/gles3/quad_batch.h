#pragma once
// QuadBatch: textured, coloured quads in draw order (UI, text, particles, lines,
// sprites), grouped into runs that share a texture and a blend so each run is
// one draw call. A triangle is a quad whose last two corners meet. Vectors are
// reused, so a steady frame allocates nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backend/gles3/surface_style.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace evo {

// The colour `a` tinted by `b`, channel by channel.
inline Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

// Quads [firstQuad, firstQuad + quadCount) drawn with one call. A texture of
// none means the font atlas, which also holds the white and soft-dot cells.
struct QuadRun {
    ObjectHandle texture;
    BlendState blend;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
    // The rectangle its quads are cut to when drawn (screen pixels), or none.
    std::optional<Rect> clip;
};

class QuadBatch {
public:
    void Clear() {
        vertices_.clear();
        runs_.clear();
        clip_.reset();
    }
    // Quads added from now on are cut to `clip` (x and y of their positions, so
    // screen pixels) when drawn, and left out when wholly outside it; none cuts nothing.
    void SetClip(const std::optional<Rect>& clip) { clip_ = clip; }
    // Adds a quad with corners in order around its edge, unless it would leave no mark
    // (its corners all at one point, or all fully see-through under alpha blending).
    void AddQuad(const std::array<QuadVertex, 4>& corners, ObjectHandle texture, const BlendState& blend);
    void AddTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, ObjectHandle texture,
                     const BlendState& blend) {
        AddQuad({a, b, c, c}, texture, blend);
    }

    const std::vector<QuadVertex>& Vertices() const { return vertices_; }
    const std::vector<QuadRun>& Runs() const { return runs_; }
    std::size_t QuadCount() const { return vertices_.size() / 4; }

private:
    std::vector<QuadVertex> vertices_;
    std::vector<QuadRun> runs_;
    std::optional<Rect> clip_;
};

}  // namespace evo
