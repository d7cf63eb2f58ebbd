#include "engine/backend/gles3/coarse_meshes.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>
#include <utility>

#include "engine/core/object.h"
#include "engine/render/primitive_meshes.h"

namespace evo {

namespace {

// A vertex's connected part: triangles that share a vertex, or only a vertex's
// position (a box's faces each have their own vertices, for their own
// normals), belong to one part. Parts are numbered from 0.
std::vector<std::uint32_t> PartOfEachVertex(const Mesh& mesh, std::uint32_t& partCount) {
    const auto& vertices = mesh.Vertices();
    std::vector<std::uint32_t> parent(vertices.size());
    for (std::uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
    const auto root = [&](std::uint32_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    const auto join = [&](std::uint32_t a, std::uint32_t b) { parent[root(a)] = root(b); };
    struct PositionHash {
        std::size_t operator()(const Vec3& v) const {
            return std::hash<float>()(v.x) ^ (std::hash<float>()(v.y) << 1) ^ (std::hash<float>()(v.z) << 2);
        }
    };
    std::unordered_map<Vec3, std::uint32_t, PositionHash> firstAt;
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        const auto [at, fresh] = firstAt.try_emplace(vertices[i], i);
        if (!fresh) join(i, at->second);
    }
    const auto& indices = mesh.Indices();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        join(indices[t], indices[t + 1]);
        join(indices[t + 2], indices[t + 1]);
    }
    std::unordered_map<std::uint32_t, std::uint32_t> number;
    std::vector<std::uint32_t> part(vertices.size());
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        part[i] = number.try_emplace(root(i), static_cast<std::uint32_t>(number.size())).first->second;
    }
    partCount = static_cast<std::uint32_t>(number.size());
    return part;
}

// A part drawn as its bounding box: a brick, a plank, a bevelled block.
struct BoxPart {
    Vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    std::uint32_t sample = 0;  // a vertex of it, for its colour, flags and uv
    bool box = true;
    std::size_t triangles = 0;
};

// The parts of `mesh` that are boxes, bevelled or not: one colour and flags
// throughout, and every vertex within a tenth of the part's thinnest side of
// its bounding box's surface (a ball or a disc has vertices far inside it).
// Worth it only where the box has fewer triangles than the part.
std::vector<BoxPart> FindBoxParts(const Mesh& mesh, const std::vector<std::uint32_t>& part, std::uint32_t partCount) {
    const auto& vertices = mesh.Vertices();
    std::vector<BoxPart> parts(partCount);
    const auto same = [&](std::uint32_t a, std::uint32_t b) {
        return (mesh.Colors().empty() || mesh.Colors()[a] == mesh.Colors()[b]) &&
               (mesh.Flags().empty() || mesh.Flags()[a] == mesh.Flags()[b]);
    };
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        BoxPart& p = parts[part[i]];
        if (p.hi.x < p.lo.x) p.sample = i;
        p.lo = glm::min(p.lo, vertices[i]);
        p.hi = glm::max(p.hi, vertices[i]);
        p.box = p.box && same(i, p.sample);
    }
    for (std::size_t t = 0; t + 2 < mesh.Indices().size(); t += 3) ++parts[part[mesh.Indices()[t]]].triangles;
    const auto thinnest = [](const BoxPart& p) {
        const Vec3 size = p.hi - p.lo;
        return std::min({size.x, size.y, size.z});
    };
    for (BoxPart& p : parts) p.box = p.box && p.triangles > 12 && thinnest(p) > 0;
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        BoxPart& p = parts[part[i]];
        const Vec3 inside = glm::min(vertices[i] - p.lo, p.hi - vertices[i]);
        p.box = p.box && std::min({inside.x, inside.y, inside.z}) <= 0.1f * thinnest(p);
    }
    return parts;
}

// What a coarse copy is built into.
struct CoarseGeometry {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colours;
    std::vector<glm::u8vec2> flags;
    std::vector<std::uint32_t> indices;
};

// Appends the unit box, stretched over `box`, in the colour, flags and uv of its sample vertex.
void AppendBox(const Mesh& mesh, const BoxPart& box, CoarseGeometry& out) {
    const Mesh& unit = PrimitiveMesh(PrimitiveType::Box);
    const Vec3 centre = (box.lo + box.hi) * 0.5f, size = box.hi - box.lo;
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    for (std::size_t i = 0; i < unit.Vertices().size(); ++i) {
        out.positions.push_back(centre + unit.Vertices()[i] * size);
        out.normals.push_back(unit.Normals()[i]);
        out.uvs.push_back(mesh.Uvs()[box.sample]);
        out.colours.push_back(mesh.Colors().empty() ? Color::White() : mesh.Colors()[box.sample]);
        out.flags.push_back(mesh.Flags().empty() ? glm::u8vec2(0) : mesh.Flags()[box.sample]);
    }
    for (std::uint32_t index : unit.Indices()) out.indices.push_back(base + index);
}

// Clusters the vertices of the parts that are not boxes (see the header) and
// appends the triangles that keep three clusters.
void AppendClustered(const Mesh& mesh, int cells, const std::vector<std::uint32_t>& part,
                     const std::vector<BoxPart>& boxes, CoarseGeometry& out) {
    const auto& vertices = mesh.Vertices();
    const Vec3 lo = mesh.BoundsMin();
    const Vec3 size = glm::max(mesh.BoundsMax() - lo, Vec3(1e-6f));
    // A vertex's cell, the way it faces (the axis its normal leans along most, and
    // which way) and its colour and flags: parts that share a cell (a stone on its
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
    // Each vertex's cluster, numbered after the copy's vertices so far in the order clusters are first met.
    constexpr std::uint32_t kInABox = std::numeric_limits<std::uint32_t>::max();
    const auto first = static_cast<std::uint32_t>(out.positions.size());
    std::unordered_map<std::uint64_t, std::uint32_t> clusterIndex;
    std::vector<std::uint32_t> merged(vertices.size(), kInABox);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (boxes[part[i]].box) continue;
        merged[i] = first + clusterIndex.try_emplace(keyOf(i), static_cast<std::uint32_t>(clusterIndex.size())).first->second;
    }
    const std::size_t n = first + clusterIndex.size();
    out.positions.resize(n, Vec3(0));
    out.normals.resize(n, Vec3(0));
    out.uvs.resize(n, Vec2(0));
    out.colours.resize(n, Color::White());
    out.flags.resize(n, glm::u8vec2(0));
    std::vector<float> counts(n, 0);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::uint32_t m = merged[i];
        if (m == kInABox) continue;
        out.positions[m] += vertices[i];
        out.normals[m] += mesh.Normals()[i];
        // A cluster's vertices share their colour and flags.
        if (counts[m] == 0) {
            out.uvs[m] = mesh.Uvs()[i];
            if (!mesh.Colors().empty()) out.colours[m] = mesh.Colors()[i];
            if (!mesh.Flags().empty()) out.flags[m] = mesh.Flags()[i];
        }
        counts[m] += 1;
    }
    for (std::size_t m = first; m < n; ++m) {
        out.positions[m] /= counts[m];
        const float length = glm::length(out.normals[m]);
        out.normals[m] = length > 1e-6f ? out.normals[m] / length : Vec3(0, 1, 0);
    }
    const auto& source = mesh.Indices();
    for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
        const std::uint32_t a = merged[source[t]], b = merged[source[t + 1]], c = merged[source[t + 2]];
        if (a != kInABox && a != b && b != c && a != c) out.indices.insert(out.indices.end(), {a, b, c});
    }
}

}  // namespace

std::unique_ptr<Mesh> CoarseCopy(const Mesh& mesh, int cells) {
    std::uint32_t partCount = 0;
    const std::vector<std::uint32_t> part = PartOfEachVertex(mesh, partCount);
    const std::vector<BoxPart> boxes = FindBoxParts(mesh, part, partCount);
    CoarseGeometry geometry;
    for (const BoxPart& box : boxes) {
        if (box.box) AppendBox(mesh, box, geometry);
    }
    AppendClustered(mesh, cells, part, boxes, geometry);
    auto copy = std::make_unique<Mesh>();
    copy->SetName(mesh.Name() + " (coarse)");
    copy->SetGeometry(std::move(geometry.positions), std::move(geometry.normals), std::move(geometry.uvs),
                      std::move(geometry.indices));
    copy->SetColors(mesh.Colors().empty() ? std::vector<Color>{} : std::move(geometry.colours),
                    mesh.Flags().empty() ? std::vector<glm::u8vec2>{} : std::move(geometry.flags));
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
