/*
 * Checks the simplified copies that stand in for detailed meshes, first by building them directly
 * and then through the draw list that picks them. The CoarseCopy cases compare a copy with its
 * source in triangle count, bounds, vertex colours and winding, on a sphere, a layered sphere and
 * a shipped model. The DrawList case places one object at a chosen distance, steps the scene and
 * builds the list with a CoarseMeshes, then looks at which mesh the single batch holds.
 * AppendScaled and FacingTheirNormals supply the layered input and the winding count.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/backend/gles3/coarse_meshes.h"
#include "engine/backend/gles3/draw_list.h"
#include "engine/render/glb_reader.h"
#include "engine/render/primitive_meshes.h"
#include "tests/engine/backend/fixture_scene.h"
#include "tests/engine/render/glb_edit.h"

namespace evo {
namespace {

constexpr int kCells = CoarseMeshes::kCells[0];
// The size of one grid cell for a body one unit across, such as the sphere of radius 0.5. The
// tests use it as their tolerance, since merging vertices in a cell can shift the surface by about
// that much.
constexpr float kCell = 1.0f / kCells;

// Appends `mesh`, each vertex scaled by `scale` about the origin and coloured `colour`.
void AppendScaled(const Mesh& mesh, float scale, const Color& colour, std::vector<Vec3>& positions,
                  std::vector<Vec3>& normals, std::vector<Vec2>& uvs, std::vector<std::uint32_t>& indices,
                  std::vector<Color>& colours) {
    // Taken before the first push, so the new indices point past the vertices already there. With
    // 100 vertices present, index 3 of the appended mesh becomes 103; read later, the base would
    // count the mesh's own vertices too.
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        positions.push_back(mesh.Vertices()[i] * scale);
        normals.push_back(mesh.Normals()[i]);
        uvs.push_back(mesh.Uvs()[i]);
        colours.push_back(colour);
    }
    for (std::uint32_t index : mesh.Indices()) indices.push_back(base + index);
}

TEST(CoarseCopy, ADetailedMeshKeepsItsShapeWithAFractionOfItsTriangles) {
    const Mesh& sphere = PrimitiveMesh(PrimitiveType::Sphere);
    ASSERT_GE(sphere.TriangleCount(), CoarseMeshes::kMinTriangles);
    const std::unique_ptr<Mesh> copy = CoarseCopy(sphere, kCells);
    // The two limits hold the copy from both sides: under half the triangles of the source, yet
    // over 40, so that collapsing the ball to a crude block fails as well.
    EXPECT_LT(copy->TriangleCount(), sphere.TriangleCount() / 2);
    EXPECT_GT(copy->TriangleCount(), 40u) << "still a round body, not a few slabs";
    for (const Vec3& v : copy->Vertices()) EXPECT_NEAR(glm::length(v), 0.5f, kCell) << "every vertex near the surface";
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(copy->BoundsMin()[axis], sphere.BoundsMin()[axis], kCell);
        EXPECT_NEAR(copy->BoundsMax()[axis], sphere.BoundsMax()[axis], kCell);
    }
}

TEST(CoarseCopy, APartLyingJustOverAnotherStaysOverItInItsOwnColour) {
    // A red shell a hundredth outside a white ball, as a brick lies on its mortar.
    const Mesh& sphere = PrimitiveMesh(PrimitiveType::Sphere);
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<Color> colours;
    constexpr Color kRed{1, 0, 0, 1};
    AppendScaled(sphere, 1.0f, Color::White(), positions, normals, uvs, indices, colours);
    // The ball's radius is 0.5, so this shell lies at 0.51. The parts are so close that a copy
    // merging vertices by position alone could blend their colours or swap their order.
    AppendScaled(sphere, 1.02f, kRed, positions, normals, uvs, indices, colours);
    Mesh layered;
    layered.SetGeometry(positions, normals, uvs, indices);
    layered.SetColors(colours);

    const std::unique_ptr<Mesh> copy = CoarseCopy(layered, kCells);
    std::set<std::tuple<float, float, float>> seen;
    float redRadius = 0, whiteRadius = 0;
    int reds = 0, whites = 0;
    for (std::size_t i = 0; i < copy->Vertices().size(); ++i) {
        const Color& c = copy->Colors()[i];
        // Exact floats are compared on purpose: a single vertex averaged from red and white would
        // add a third entry to the set.
        seen.insert({c.r, c.g, c.b});
        const float r = glm::length(copy->Vertices()[i]);
        c == kRed ? (redRadius += r, ++reds) : (whiteRadius += r, ++whites);
    }
    EXPECT_EQ(seen.size(), 2u) << "no colour mixed from the two parts";
    // Both counts must be above zero before the averages below divide by them, hence ASSERT and
    // not EXPECT.
    ASSERT_GT(reds, 0);
    ASSERT_GT(whites, 0);
    EXPECT_GT(redRadius / reds, whiteRadius / whites) << "the outer part stays outside";
}

// How many of `mesh`'s triangles wind so that they face the way their first vertex's normal does.
std::size_t FacingTheirNormals(const Mesh& mesh) {
    std::size_t facing = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        // The cross product of two edges from the first corner points to the side from which the
        // triangle looks counterclockwise. A positive dot product with that corner's normal means
        // both point the same way; a triangle without area gives 0 and isn't counted.
        const Vec3 wound = glm::cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]);
        if (glm::dot(wound, mesh.Normals()[i[t]]) > 0) ++facing;
    }
    return facing;
}

TEST(CoarseCopy, TheShippedBrickBecomesABoxForEachOfItsBlocksInItsOwnColour) {
    // Three red blocks on a cream mortar block, each bevelled: 576 triangles.
    const std::unique_ptr<Model> wall =
        ReadGlb("Wall.glb", test::ReadBytes(EVO_SOURCE_DIR "/content/Models/World/Wall.glb"));
    const Mesh* brick = wall->FindPart("Brick");
    ASSERT_NE(brick, nullptr);
    // The winding convention is taken from the model by majority, so the test holds whichever way
    // the file winds its faces.
    const bool frontIsCounterclockwise = FacingTheirNormals(*brick) > brick->TriangleCount() / 2;
    const std::set<std::tuple<float, float, float>> colours = [&] {
        std::set<std::tuple<float, float, float>> seen;
        for (const Color& c : brick->Colors()) seen.insert({c.r, c.g, c.b});
        return seen;
    }();
    for (const int cells : CoarseMeshes::kCells) {
        SCOPED_TRACE(cells);
        const std::unique_ptr<Mesh> copy = CoarseCopy(*brick, cells);
        // Three bricks and the mortar make four blocks, so 48 triangles are left of 576, on the
        // finer and the coarser grid alike.
        EXPECT_EQ(copy->TriangleCount(), 4u * 12) << "twelve triangles a block";
        std::set<std::tuple<float, float, float>> seen;
        for (const Color& c : copy->Colors()) seen.insert({c.r, c.g, c.b});
        EXPECT_EQ(seen, colours) << "every block keeps its colour: the mortar covers none of them";
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FLOAT_EQ(copy->BoundsMin()[axis], brick->BoundsMin()[axis]);
            EXPECT_FLOAT_EQ(copy->BoundsMax()[axis], brick->BoundsMax()[axis]);
        }
        // The count has to be all or nothing: either every triangle agrees with its normal, or,
        // for a model wound the other way, none does.
        EXPECT_EQ(FacingTheirNormals(*copy), frontIsCounterclockwise ? copy->TriangleCount() : 0u)
            << "every face of the boxes winds the way the model's faces do, so none is culled as a back face";
    }
}

TEST(DrawList, DetailedRigidMeshesSmallOnScreenDrawTheirCoarseCopy) {
    struct Case {
        const char* what;
        PrimitiveType shape;
        float distance;
        // The grid of the copy drawn; none when the mesh itself is.
        int cells;
    };
    // A unit sphere 60 degrees of view away: a fiftieth of the view's height across at 150, a 150th at 400.
    const Case cases[] = {{"a detailed mesh near", PrimitiveType::Sphere, 5, 0},
                          {"a detailed mesh far away", PrimitiveType::Sphere, 150, CoarseMeshes::kCells[0]},
                          {"a detailed mesh a few pixels across", PrimitiveType::Sphere, 400, CoarseMeshes::kCells[1]},
                          {"a simple mesh far away", PrimitiveType::Box, 400, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PresentScene f(test::kFixtureScreen);
        const Vec3 ahead = f.AddFarSeeingCamera(c.distance);
        SceneObject& prop = f.scene.CreateObject("Prop");
        prop.GetTransform().SetPosition(ahead);
        auto& renderer = prop.AddComponent<MeshRenderer>();
        const Mesh& mesh = PrimitiveMesh(c.shape);
        renderer.SetMesh(&PrimitiveMesh(c.shape));
        f.Step();

        const Camera& camera = *f.camera;
        const Mat4 vp = camera.ProjectionMatrix(test::kFixtureScreen.x / test::kFixtureScreen.y) * camera.ViewMatrix();
        CoarseMeshes coarse;
        DrawList list;
        list.Build(f.render, vp, camera.GetTransform().Position(), camera.GetTransform().Forward(), nullptr, nullptr,
                   &coarse);
        // The prop is the one thing drawn, so the front batch is the prop's. ASSERT keeps front()
        // from being called on an empty list.
        ASSERT_EQ(list.Batches().size(), 1u);
        const Mesh* drawn = list.Batches().front().mesh;
        if (c.cells == 0) {
            EXPECT_EQ(drawn, &mesh);
        } else {
            EXPECT_NE(drawn, &mesh);
            // The drawn copy was made inside the build, so there is no pointer to compare it with.
            // Its triangle count is matched against a fresh copy on the expected grid instead,
            // which tells the two grid sizes apart when their counts differ.
            EXPECT_EQ(drawn->TriangleCount(), CoarseCopy(mesh, c.cells)->TriangleCount());
            EXPECT_LT(drawn->TriangleCount(), mesh.TriangleCount());
        }
    }
}

}  // namespace
}  // namespace evo
