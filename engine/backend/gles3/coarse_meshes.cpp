#include "engine/backend/gles3/coarse_meshes.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/object.h"

namespace evo {

std::unique_ptr<Mesh> CoarseCopy(const Mesh& mesh, int cells) {
    const auto& vertices = mesh.Vertices();
    const Vec3 lo = mesh.BoundsMin();
    const Vec3 size = glm::max(mesh.BoundsMax() - lo, Vec3(1e-6f));
    // A vertex's cell, the way it faces (the axis its normal leans along most, and
    // which way) and its colour and flags: parts that share a cell (a brick on its
    // mortar) stay apart, each keeping its own colour, and a face's vertices merge
    // only with others of that face, so the face stays where it was instead of
    // sinking to the middle of the cell.
    const auto keyOf = [&](std::size_t i) {
        const glm::ivec3 c = glm::clamp(glm::ivec3((vertices[i] - lo) / size * static_cast<float>(cells)), 0, cells - 1);
        const Vec3 n = mesh.Normals()[i], a = glm::abs(n);
        const int axis = a.x >= a.y && a.x >= a.z ? 0 : a.y >= a.z ? 1 : 2;
        const int facing = axis * 2 + (n[axis] < 0 ? 1 : 0);
        std::uint64_t key = static_cast<std::uint64_t>(((c.z * cells + c.y) * cells + c.x) * 6 + facing);
        if (!mesh.Colors().empty()) {
            const Color& colour = mesh.Colors()[i];
            for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
                key = key * 256 + static_cast<std::uint64_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
            }
        }
        if (!mesh.Flags().empty()) key = key * 4 + mesh.Flags()[i].x * 2 + mesh.Flags()[i].y;
        return key;
    };
    // Each vertex's cluster, numbered in the order clusters are first met.
    std::unordered_map<std::uint64_t, std::uint32_t> clusterIndex;
    std::vector<std::uint32_t> merged(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        merged[i] = clusterIndex.try_emplace(keyOf(i), static_cast<std::uint32_t>(clusterIndex.size())).first->second;
    }
    const std::size_t n = clusterIndex.size();
    std::vector<Vec3> positions(n, Vec3(0)), normals(n, Vec3(0));
    std::vector<Vec2> uvs(n, Vec2(0));
    std::vector<Color> colours(n, Color::White());
    std::vector<glm::u8vec2> flags(n, glm::u8vec2(0));
    std::vector<float> counts(n, 0);
    const bool coloured = !mesh.Colors().empty(), flagged = !mesh.Flags().empty();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::uint32_t m = merged[i];
        positions[m] += vertices[i];
        normals[m] += mesh.Normals()[i];
        // A cluster's vertices share their colour and flags.
        if (counts[m] == 0) {
            uvs[m] = mesh.Uvs()[i];
            if (coloured) colours[m] = mesh.Colors()[i];
            if (flagged) flags[m] = mesh.Flags()[i];
        }
        counts[m] += 1;
    }
    for (std::size_t m = 0; m < n; ++m) {
        positions[m] /= counts[m];
        const float length = glm::length(normals[m]);
        normals[m] = length > 1e-6f ? normals[m] / length : Vec3(0, 1, 0);
    }
    std::vector<std::uint32_t> indices;
    const auto& source = mesh.Indices();
    for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
        const std::uint32_t a = merged[source[t]], b = merged[source[t + 1]], c = merged[source[t + 2]];
        if (a != b && b != c && a != c) indices.insert(indices.end(), {a, b, c});
    }
    auto copy = std::make_unique<Mesh>();
    copy->SetName(mesh.Name() + " (coarse)");
    copy->SetGeometry(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
    copy->SetColors(coloured ? std::move(colours) : std::vector<Color>{}, flagged ? std::move(flags) : std::vector<glm::u8vec2>{});
    return copy;
}

const Mesh& CoarseMeshes::For(const Mesh& mesh, Level level) {
    if (mesh.TriangleCount() < kMinTriangles || mesh.IsSkinned()) return mesh;
    auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.source == mesh.Handle(); });
    if (at == entries_.end()) at = entries_.insert(entries_.end(), Entry{mesh.Handle(), nullptr, 0, {}});
    if (at->data != mesh.Vertices().data() || at->vertexCount != mesh.Vertices().size()) {
        at->copies = {};
        at->data = mesh.Vertices().data();
        at->vertexCount = mesh.Vertices().size();
    }
    const auto index = static_cast<std::size_t>(level);
    if (!at->copies[index]) at->copies[index] = CoarseCopy(mesh, kCells[index]);
    return *at->copies[index];
}

void CoarseMeshes::FreeDead() {
    std::erase_if(entries_, [](const Entry& e) { return ObjectRegistry::Get().Resolve(e.source) == nullptr; });
}

}  // namespace evo
