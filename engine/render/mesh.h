#pragma once
// Mesh: triangles for a renderer. Positions, normals and texture coordinates per
// vertex; three indices per triangle, wound so that (b - a) x (c - a) points out
// of the surface, along the vertex normals. A mesh from a model file may also
// carry a colour per vertex (multiplied with the material's) and, when skinned,
// up to four joints and their weights per vertex.

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace evo {

class Mesh : public Asset {
    EVO_TYPE(Mesh)

public:
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<Vec3>& Normals() const { return normals_; }
    const std::vector<Vec2>& Uvs() const { return uvs_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    // One per vertex, or empty (white).
    const std::vector<Color>& Colors() const { return colors_; }
    // One per vertex, or empty (none set): x = 1 keeps the vertex's colour from the
    // renderer's tint, y = 1 draws it unlit (a glowing part).
    const std::vector<glm::u8vec2>& Flags() const { return flags_; }
    // One per vertex, or empty (not skinned): joint indices into the skeleton and their weights.
    const std::vector<glm::u8vec4>& Joints() const { return joints_; }
    const std::vector<Vec4>& Weights() const { return weights_; }
    bool IsSkinned() const { return !joints_.empty(); }

    // Replaces the geometry (normals and uvs one per vertex) and recomputes the bounds.
    void SetGeometry(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uvs,
                     std::vector<std::uint32_t> indices);
    // Sets the colour and flags of every vertex (each one per vertex, or empty for none); call after SetGeometry.
    void SetColors(std::vector<Color> colors, std::vector<glm::u8vec2> flags = {});
    // Sets the skin weights (one of each per vertex, or both empty); call after SetGeometry.
    void SetSkin(std::vector<glm::u8vec4> joints, std::vector<Vec4> weights);

    // Corners of the local axis-aligned box around every vertex.
    Vec3 BoundsMin() const { return boundsMin_; }
    Vec3 BoundsMax() const { return boundsMax_; }

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> indices_;
    std::vector<Color> colors_;
    std::vector<glm::u8vec2> flags_;
    std::vector<glm::u8vec4> joints_;
    std::vector<Vec4> weights_;
    Vec3 boundsMin_{0, 0, 0};
    Vec3 boundsMax_{0, 0, 0};
};

}  // namespace evo
