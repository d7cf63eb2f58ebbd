/*
 * Stores a mesh's per-vertex arrays after checking that their lengths agree. SetGeometry comes
 * first: colours, flags and skin are checked against its vertex count, and it drops them when it
 * replaces the geometry. The setters check before they move anything in, so a rejected call leaves
 * the mesh as it was.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace evo {

void Mesh::SetGeometry(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uvs,
                       std::vector<std::uint32_t> indices) {
    if (normals.size() != vertices.size() || uvs.size() != vertices.size()) {
        throw std::invalid_argument("mesh '" + Name() + "': normals and uvs must match the vertex count");
    }
    if (indices.size() % 3 != 0) throw std::invalid_argument("mesh '" + Name() + "': indices are not whole triangles");
    for (std::uint32_t i : indices) {
        // With 4 vertices, index 3 passes and 4 throws.
        if (i >= vertices.size()) throw std::invalid_argument("mesh '" + Name() + "': index past the last vertex");
    }
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    uvs_ = std::move(uvs);
    indices_ = std::move(indices);
    // These arrays belonged to the old vertices and may not fit the new count, so callers must set
    // them again.
    colors_.clear();
    flags_.clear();
    joints_.clear();
    weights_.clear();
    // Starting from the first vertex keeps the origin out of the box when the mesh lies away from
    // it. A mesh without vertices gets a zero box.
    boundsMin_ = boundsMax_ = vertices_.empty() ? Vec3(0) : vertices_.front();
    for (const Vec3& v : vertices_) {
        boundsMin_ = glm::min(boundsMin_, v);
        boundsMax_ = glm::max(boundsMax_, v);
    }
}

// Leaving out the flags clears those set earlier; it does not keep them.
void Mesh::SetColors(std::vector<Color> colors, std::vector<glm::u8vec2> flags) {
    if ((!colors.empty() && colors.size() != vertices_.size()) || (!flags.empty() && flags.size() != vertices_.size())) {
        throw std::invalid_argument("mesh '" + Name() + "': colours and flags must match the vertex count");
    }
    colors_ = std::move(colors);
    flags_ = std::move(flags);
}

void Mesh::SetSkin(std::vector<glm::u8vec4> joints, std::vector<Vec4> weights) {
    if (joints.size() != weights.size() || (!joints.empty() && joints.size() != vertices_.size())) {
        throw std::invalid_argument("mesh '" + Name() + "': joints and weights must match the vertex count");
    }
    joints_ = std::move(joints);
    weights_ = std::move(weights);
}

}  // namespace evo
