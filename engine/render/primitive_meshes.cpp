/*
 * Generates the built-in shapes as triangle meshes and keeps one per type for the life of the
 * program. A path that matches and a direct request both end in PrimitiveMesh, which calls Build
 * the first time a type is asked for. Build fills a Builder through its flat-grid, lathe and disc
 * helpers, then moves the arrays into a Mesh. Triangles are wound so that (second - first) x
 * (third - first) points out of the surface, and vertices are duplicated where normals or texture
 * coordinates must differ.
 */
#include "engine/render/primitive_meshes.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace evo {
namespace {

constexpr float kPi = 3.14159265358979f;
// Shared by Lathe and Cap, so a cap's rim lands on the same positions as the side's end ring and
// no gap opens between them.
constexpr int kSegments = 16;
constexpr std::string_view kPathPrefix = "Primitives/";

// The first three arrays run in parallel, one entry per vertex; `indices` takes three entries per
// triangle. The shape helpers append and offset their indices by the vertices already there, so
// one mesh can combine several.
struct Builder {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(const Vec3& p, const Vec3& n, const Vec2& uv) {
        vertices.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    // A flat grid of `cells` x `cells` around `centre`, spanning `u` and `v` (full edges).
    void Grid(const Vec3& centre, const Vec3& u, const Vec3& v, const Vec3& normal, int cells) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // The bounds are inclusive because n cells need n + 1 vertices a side: the plane's 10 give
        // 11 x 11 = 121 vertices and 200 triangles.
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                const float s = static_cast<float>(i) / cells;
                const float t = static_cast<float>(j) / cells;
                Add(centre + u * (s - 0.5f) + v * (t - 0.5f), normal, {s, t});
            }
        }
        // Wind each cell so its face points along `normal`, whichever way u x v turns.
        const bool flip = glm::dot(glm::cross(u, v), normal) < 0;
        const auto row = static_cast<std::uint32_t>(cells + 1);
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j) {
            for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
                const std::uint32_t a = first + j * row + i, b = a + 1, c = a + row, d = c + 1;
                // The plane takes this branch: its u is +X and its v is +Z, whose cross product is
                // -Y against a +Y normal.
                if (flip) {
                    Triangle(a, c, b);
                    Triangle(b, c, d);
                } else {
                    Triangle(a, b, c);
                    Triangle(b, d, c);
                }
            }
        }
    }

    // One ring of a surface of revolution about Y: radius, height, profile normal
    // (radial, vertical) and texture v.
    struct Ring {
        // The two normal parts need not have unit length, as Lathe normalises them after turning
        // them to each angle.
        float radius, y, normalRadial, normalY, v;
    };

    // Rings from bottom to top, joined into bands; a ring of radius 0 is a pole.
    void Lathe(const std::vector<Ring>& rings) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Ring& ring : rings) {
            // One vertex more than there are segments: the last repeats the first's place with u =
            // 1 instead of 0, so the texture does not run backwards across the seam.
            for (int j = 0; j <= kSegments; ++j) {
                const float u = static_cast<float>(j) / kSegments;
                // Angle 0 is +Z; it grows towards +X, like a positive yaw.
                const float a = u * 2 * kPi;
                const float s = std::sin(a), c = std::cos(a);
                const Vec3 normal = glm::normalize(Vec3(ring.normalRadial * s, ring.normalY, ring.normalRadial * c));
                Add({ring.radius * s, ring.y, ring.radius * c}, normal, {u, ring.v});
            }
        }
        const std::uint32_t row = kSegments + 1;
        for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
                const std::uint32_t a = first + r * row + j, b = a + 1, c = a + row, d = c + 1;
                // On a pole ring neighbouring vertices coincide, so the triangle with its edge on
                // that ring would have no area and is left out.
                if (rings[r].radius > 0) Triangle(a, b, c);
                if (rings[r + 1].radius > 0) Triangle(b, d, c);
            }
        }
    }

    // A flat disc at height `y` facing up (+Y) or down.
    void Cap(float radius, float y, bool up) {
        const Vec3 normal(0, up ? 1.0f : -1.0f, 0);
        // The cap has its own rim vertices because the side's normals do not point along Y. The
        // centre goes in first, so rim vertex j is at centre + 1 + j.
        const std::uint32_t centre = Add({0, y, 0}, normal, {0.5f, 0.5f});
        for (int j = 0; j <= kSegments; ++j) {
            const float a = static_cast<float>(j) / kSegments * 2 * kPi;
            const float s = std::sin(a), c = std::cos(a);
            Add({radius * s, y, radius * c}, normal, {0.5f + 0.5f * s, 0.5f + 0.5f * c});
        }
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
            const std::uint32_t p = centre + 1 + j;
            // Angles grow from +Z to +X and Z x X is +Y, so this order faces up; swapping the last
            // two faces down.
            if (up) {
                Triangle(centre, p, p + 1);
            } else {
                Triangle(centre, p + 1, p);
            }
        }
    }
};

// Rings of a half sphere of `radius` centred at height `centreY`, from latitude
// `fromDegrees` to `toDegrees` (-90 is the bottom pole).
void AddHemisphereRings(std::vector<Builder::Ring>& rings, float radius, float centreY, float fromDegrees,
                        float toDegrees, int steps, float totalHeight) {
    for (int i = 0; i <= steps; ++i) {
        const float lat = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * kPi / 180;
        const float y = centreY + radius * std::sin(lat);
        // The cosine of a rounded 90 degrees may miss 0 slightly, but Lathe recognises a pole by
        // its radius being 0, so the radius is snapped there.
        const float ringRadius = std::abs(lat) >= kPi / 2 - 1e-5f ? 0.0f : radius * std::cos(lat);
        // The last value maps height to texture v for a shape centred on y = 0: with height 2, y =
        // -0.5 gives 0.25.
        rings.push_back({ringRadius, y, std::cos(lat), std::sin(lat), y / totalHeight + 0.5f});
    }
}

// Six separate grids give 24 vertices for 8 corners, so every face keeps its own flat normal and a
// full texture square.
void BuildBox(Builder& b) {
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    b.Grid(x * 0.5f, -z, y, x, 1);
    b.Grid(-x * 0.5f, z, y, -x, 1);
    b.Grid(y * 0.5f, x, -z, y, 1);
    b.Grid(-y * 0.5f, x, z, -y, 1);
    b.Grid(z * 0.5f, -x, y, z, 1);
    b.Grid(-z * 0.5f, x, y, -z, 1);
}

void BuildSphere(Builder& b) {
    std::vector<Builder::Ring> rings;
    AddHemisphereRings(rings, 0.5f, 0, -90, 90, 10, 1);
    b.Lathe(rings);
}

void BuildCylinder(Builder& b) {
    b.Lathe({{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}});
    b.Cap(0.5f, -1, false);
    b.Cap(0.5f, 1, true);
}

void BuildCapsule(Builder& b) {
    std::vector<Builder::Ring> rings;
    // The two halves end and start with an equator ring of radius 0.5, at y -0.5 and 0.5; the band
    // Lathe puts between them is the straight side.
    AddHemisphereRings(rings, 0.5f, -0.5f, -90, 0, 5, 2);
    AddHemisphereRings(rings, 0.5f, 0.5f, 0, 90, 5, 2);
    b.Lathe(rings);
}

void BuildCone(Builder& b) {
    // The side's outward normal leans up by the slope of radius 0.5 over height 1.
    b.Lathe({{0.5f, -0.5f, 1, 0.5f, 0}, {0, 0.5f, 1, 0.5f, 1}});
    b.Cap(0.5f, -0.5f, false);
}

std::unique_ptr<Mesh> Build(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Box: BuildBox(b); break;
        case PrimitiveType::Sphere: BuildSphere(b); break;
        case PrimitiveType::Cylinder: BuildCylinder(b); break;
        case PrimitiveType::Capsule: BuildCapsule(b); break;
        case PrimitiveType::Plane: b.Grid({0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0}, 10); break;
        case PrimitiveType::Quad: b.Grid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1); break;
        case PrimitiveType::Cone: BuildCone(b); break;
    }
    auto mesh = std::make_unique<Mesh>();
    // The enum name also ends the path, which keeps it equal to the one FindPrimitiveMesh accepts.
    const std::string name(EnumName(type));
    mesh->SetName(name);
    mesh->SetPath(std::string(kPathPrefix) + name);
    mesh->SetGeometry(std::move(b.vertices), std::move(b.normals), std::move(b.uvs), std::move(b.indices));
    return mesh;
}

}  // namespace

Mesh& PrimitiveMesh(PrimitiveType type) {
    // The registry must outlive the meshes, so it is made (and so destroyed) first.
    static ObjectRegistry& registry = ObjectRegistry::Get();
    static std::array<std::unique_ptr<Mesh>, EnumNames<PrimitiveType>::names.size()> meshes;
    (void)registry;
    auto& mesh = meshes[static_cast<std::size_t>(type)];
    if (!mesh) mesh = Build(type);
    return *mesh;
}

Mesh* FindPrimitiveMesh(std::string_view path) {
    if (!path.starts_with(kPathPrefix)) return nullptr;
    const std::string_view name = path.substr(kPathPrefix.size());
    const auto& names = EnumNames<PrimitiveType>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The position in the names list is used as the enum value, so both must stay in the same
        // order. The comparison is exact, including case, and a match builds the mesh if needed.
        if (names[i] == name) return &PrimitiveMesh(static_cast<PrimitiveType>(i));
    }
    return nullptr;
}

}  // namespace evo
