#pragma once
// Mesh: triangles for a renderer. Positions, normals and texture coordinates per
// vertex; three indices per triangle, wound so that (b - a) x (c - a) points out
// of the surface, along the vertex normals.

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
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

    // Replaces the geometry (normals and uvs one per vertex) and recomputes the bounds.
    void SetGeometry(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uvs,
                     std::vector<std::uint32_t> indices);

    // Corners of the local axis-aligned box around every vertex.
    Vec3 BoundsMin() const { return boundsMin_; }
    Vec3 BoundsMax() const { return boundsMax_; }

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> indices_;
    Vec3 boundsMin_{0, 0, 0};
    Vec3 boundsMax_{0, 0, 0};
};

}  // namespace evo
