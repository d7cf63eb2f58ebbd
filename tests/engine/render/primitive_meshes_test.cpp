/*
 * Checks the built-in meshes for size, unit normals, texture coordinates and triangle winding,
 * then checks how they are looked up. One parameterised test runs over a table of shapes with
 * their expected bounds, so a new shape gets the geometry checks by adding a row. The lookup tests
 * compare addresses, because callers by type and by path must end up with the same mesh object.
 * The last test fixes which way the two flat shapes face.
 */
#include <gtest/gtest.h>

#include "engine/render/primitive_meshes.h"

namespace evo {
namespace {

// The expected corners of the bounding box in the mesh's own space, compared one axis at a time.
struct PrimitiveCase {
    PrimitiveType type;
    Vec3 min;
    Vec3 max;
};

class RenderPrimitiveMeshes : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(RenderPrimitiveMeshes, HaveTheirSizeAndOutwardFacingTriangles) {
    const PrimitiveCase& c = GetParam();
    const Mesh& mesh = PrimitiveMesh(c.type);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.BoundsMin()[axis], c.min[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(mesh.BoundsMax()[axis], c.max[axis], 1e-5f) << "axis " << axis;
    }
    ASSERT_GT(mesh.TriangleCount(), 0u);
    for (const Vec3& n : mesh.Normals()) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
    // The tolerance lets coordinates computed with rounding land a hair outside the 0 to 1 range.
    for (const Vec2& uv : mesh.Uvs()) {
        EXPECT_GE(uv.x, -1e-5f);
        EXPECT_LE(uv.x, 1 + 1e-5f);
        EXPECT_GE(uv.y, -1e-5f);
        EXPECT_LE(uv.y, 1 + 1e-5f);
    }
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // Indices come in threes, one triangle each. The cross product of two edges gives the side the
    // winding faces, and it must agree with the stored vertex normals.
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const Vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
        // Checked first, because a triangle without area has a zero cross product and would be
        // misreported below as facing inwards.
        ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << t / 3;
        // The sum is not divided by three, since only the sign of the dot product matters.
        const Vec3 normal = mesh.Normals()[idx[t]] + mesh.Normals()[idx[t + 1]] + mesh.Normals()[idx[t + 2]];
        ASSERT_GT(glm::dot(face, normal), 0) << "triangle " << t / 3 << " faces inwards";
    }
}

// Cylinder and capsule are 2 tall and 1 wide, and the plane is 10 by 10 with no height. The enum
// name becomes the test name, so each shape can appear once.
INSTANTIATE_TEST_SUITE_P(Shapes, RenderPrimitiveMeshes,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Box, Vec3(-0.5f), Vec3(0.5f)},
                                           PrimitiveCase{PrimitiveType::Sphere, Vec3(-0.5f), Vec3(0.5f)},
                                           PrimitiveCase{PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
                                           PrimitiveCase{PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
                                           PrimitiveCase{PrimitiveType::Cone, Vec3(-0.5f), Vec3(0.5f)}),
                         [](const auto& row) { return std::string(EnumName(row.param.type)); });

TEST(RenderPrimitiveMeshLookup, PathsFindTheOneSharedMesh) {
    Mesh& box = PrimitiveMesh(PrimitiveType::Box);
    EXPECT_EQ(&PrimitiveMesh(PrimitiveType::Box), &box);
    EXPECT_EQ(FindPrimitiveMesh("Primitives/Box"), &box);
    EXPECT_EQ(box.Path(), "Primitives/Box");
    EXPECT_EQ(FindPrimitiveMesh("Primitives/Cone"), &PrimitiveMesh(PrimitiveType::Cone));
    // A lookup that fails gives null: an unknown shape, or a known one without its "Primitives/"
    // prefix.
    EXPECT_EQ(FindPrimitiveMesh("Primitives/Teapot"), nullptr);
    EXPECT_EQ(FindPrimitiveMesh("Box"), nullptr);
}

TEST(RenderPrimitiveMeshLookup, QuadFacesACameraLookingAlongForward) {
    // A camera looking along +Z sees the side whose normal points back at it, along -Z.
    for (const Vec3& n : PrimitiveMesh(PrimitiveType::Quad).Normals()) EXPECT_EQ(n, Vec3(0, 0, -1));
    for (const Vec3& n : PrimitiveMesh(PrimitiveType::Plane).Normals()) EXPECT_EQ(n, Vec3(0, 1, 0));
}

}  // namespace
}  // namespace evo
