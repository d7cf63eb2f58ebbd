// The model loader on a small rigged bar (fixtures/make_bent_bar.py) and on
// copies of it broken one way each.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/core/errors.h"
#include "engine/render/glb_reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/render/glb_edit.h"

namespace evo {
namespace {

using test::BentBarBytes;
using test::GlbEdit;

// Reads the file anew on each call, so tests share no model.
std::unique_ptr<Model> ReadBar() { return ReadGlb("Models/Bar.glb", BentBarBytes()); }

// The fourth component is 1 so that the matrix's translation applies to the point.
Vec3 Skinned(const Mat4& m, Vec3 v) { return Vec3(m * Vec4(v, 1)); }

void ExpectNear(Vec3 got, Vec3 want) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "axis " << i;
}

TEST(GlbReader, ReadsTheMeshMirroredIntoOurAxesWithOutwardTriangles) {
    const auto model = ReadBar();
    const Mesh& mesh = model->GetMesh();
    ASSERT_EQ(mesh.Vertices().size(), 12u);
    EXPECT_EQ(mesh.TriangleCount(), 16u);
    // The file's first corner (-0.1, 0.5, -0.1) comes out mirrored across X.
    ExpectNear(mesh.Vertices()[0], {0.1f, 0.5f, -0.1f});
    EXPECT_NEAR(mesh.BoundsMin().y, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.BoundsMax().y, 2.5f, 1e-5f);
    // The cross product of two edges must point the same way as the normal of the triangle's first
    // corner. Mirroring one axis reverses the winding, so a reader that flipped positions and
    // normals but kept the index order would fail here.
    for (std::size_t t = 0; t < mesh.Indices().size(); t += 3) {
        const Vec3 a = mesh.Vertices()[mesh.Indices()[t]], b = mesh.Vertices()[mesh.Indices()[t + 1]],
                   c = mesh.Vertices()[mesh.Indices()[t + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.Normals()[mesh.Indices()[t]]), 0) << "triangle " << t / 3;
    }
    ASSERT_EQ(mesh.Colors().size(), 12u);
    EXPECT_EQ(mesh.Colors()[5], (Color{1, 0, 0, 1})) << "the material's base colour";
}

TEST(GlbReader, ReadsTheSkeletonAndWeights) {
    const auto model = ReadBar();
    const Skeleton& skeleton = model->GetSkeleton();
    ASSERT_EQ(skeleton.Size(), 2u);
    EXPECT_EQ(skeleton.Joints()[0].name, "Root");
    EXPECT_EQ(skeleton.Joints()[0].parent, -1);
    EXPECT_EQ(skeleton.Joints()[1].name, "Tip");
    EXPECT_EQ(skeleton.Joints()[1].parent, 0);
    const Mesh& mesh = model->GetMesh();
    ASSERT_TRUE(mesh.IsSkinned());
    // Weights pair with joint slots by position: vertex 4 gives half its weight to its first slot,
    // joint 0, and vertex 8 gives all of its weight to its second slot.
    EXPECT_EQ(mesh.Joints()[4], (glm::u8vec4{0, 1, 0, 0}));
    EXPECT_NEAR(mesh.Weights()[4].x, 0.5f, 1e-6f);
    EXPECT_NEAR(mesh.Weights()[8].y, 1.0f, 1e-6f);
}

TEST(GlbReader, TheRestPoseLeavesVerticesWhereTheyAre) {
    const auto model = ReadBar();
    const Skeleton& skeleton = model->GetSkeleton();
    std::vector<JointPose> poses;
    // Starts each joint at its rest pose, in skeleton order, which is how Palette matches poses to
    // joints.
    for (const Joint& j : skeleton.Joints()) poses.push_back(j.rest);
    std::array<Mat4, 2> palette{};
    skeleton.Palette(poses, palette);
    // At rest each palette matrix must act as the identity, so a point that is no vertex of the
    // bar serves as well, and both joints must leave it in place.
    for (const Mat4& m : palette) ExpectNear(Skinned(m, {0.3f, 2.0f, -0.4f}), {0.3f, 2.0f, -0.4f});
}

TEST(GlbReader, AClipBendsTheTipAboutItsJoint) {
    const auto model = ReadBar();
    const AnimationClip* bend = model->FindClip("Bend");
    ASSERT_NE(bend, nullptr);
    EXPECT_NEAR(bend->duration, 1.0f, 1e-6f);
    EXPECT_NE(model->FindClip("Idle"), nullptr);
    EXPECT_EQ(model->FindClip("Walk"), nullptr);

    const Skeleton& skeleton = model->GetSkeleton();
    std::vector<JointPose> poses;
    for (const Joint& j : skeleton.Joints()) poses.push_back(j.rest);
    // The poses already hold one rest entry for each joint when the clip writes into them.
    bend->Sample(1.0f, poses);
    std::array<Mat4, 2> palette{};
    skeleton.Palette(poses, palette);
    // A quarter turn about the file's +Z, seen in the mirror: the top ring swings over to +X.
    for (std::size_t i = 8; i < 12; ++i) {
        // The tip joint sits at height 1.5 and the top ring 1 above it. The turn takes an offset
        // (x, 1) to (1, -x), so a corner at (0.1, 2.5) moves to (1, 1.4) and keeps its z.
        const Vec3 v = model->GetMesh().Vertices()[i];
        ExpectNear(Skinned(palette[1], v), {1.0f, 1.5f - v.x, v.z});
    }
    // Halfway through, the tip has turned 45 degrees.
    bend->Sample(0.5f, poses);
    skeleton.Palette(poses, palette);
    // The middle of the top ring is 1 above the joint; 45 degrees carries that offset to (0.707,
    // 0.707), which gives (0.707, 2.207, 0).
    const float s = std::sqrt(0.5f);
    ExpectNear(Skinned(palette[1], {0, 2.5f, 0}), {s, 1.5f + s, 0});
}

TEST(GlbReader, MaterialNamesSetTheVertexFlags) {
    // The first flag is 1 for a vertex that keeps its own colour, the second for one whose
    // material glows.
    EXPECT_EQ(ReadBar()->GetMesh().Flags()[0], (glm::u8vec2{0, 0})) << "a plain material takes the renderer's colour";

    GlbEdit glow = GlbEdit::Split(BentBarBytes());
    glow.json["materials"][0]["name"] = "Glow";
    EXPECT_EQ(ReadGlb("Glow.glb", glow.Pack())->GetMesh().Flags()[0], (glm::u8vec2{0, 1}));

    // Beside a "Tint" material, the other parts keep their own colour.
    GlbEdit tinted = GlbEdit::Split(BentBarBytes());
    // No primitive uses the added material; its presence in the file is enough to change the flags
    // of the others.
    tinted.json["materials"].push_back({{"name", "Tint"}});
    EXPECT_EQ(ReadGlb("Tinted.glb", tinted.Pack())->GetMesh().Flags()[0], (glm::u8vec2{1, 0}));
}

TEST(GlbReader, EachMeshNodeIsAPartByName) {
    GlbEdit twice = GlbEdit::Split(BentBarBytes());
    // The bar has nodes 0 to 3, so this one becomes node 4, the index added to the scene's list
    // below. It shares the bar's mesh and skin, so its part has the same 12 vertices.
    twice.json["nodes"].push_back({{"name", "Second"}, {"mesh", 0}, {"skin", 0}});
    twice.json["scenes"][0]["nodes"].push_back(4);
    const auto model = ReadGlb("Twice.glb", twice.Pack());
    ASSERT_EQ(model->Parts().size(), 2u);
    EXPECT_EQ(model->Parts()[0].name, "Bar");
    ASSERT_NE(model->FindPart("Second"), nullptr);
    EXPECT_EQ(model->FindPart("Second")->Vertices().size(), 12u);
    EXPECT_EQ(model->FindPart("Third"), nullptr);
}

TEST(GlbReader, RenderersDrawTheModelPartTheyName) {
    const auto model = ReadBar();
    MeshRenderer prop;
    EXPECT_EQ(prop.GetMesh(), nullptr);
    prop.SetModel(model.get(), "Bar");
    // Compares addresses: the renderer must point at the model's own part, not at a copy.
    EXPECT_EQ(prop.GetMesh().Get(), model->FindPart("Bar"));
    // An unknown name must clear the mesh set just before, not leave the old part showing.
    prop.SetModel(model.get(), "Handle");
    EXPECT_EQ(prop.GetMesh(), nullptr) << "no such part: nothing drawn";
    SkinnedMeshRenderer body;
    body.SetModel(model.get());
    EXPECT_EQ(body.GetMesh().Get(), &model->GetMesh()) << "no part named: the first";
}

// One way to break the bar. `make` builds the bytes when the case runs, and `says` is a piece of
// the message that tells this refusal from the others.
struct BrokenCase {
    const char* name;
    std::function<std::string()> make;
    const char* says;
};

// Applies one edit to a fresh copy of the bar. Pack writes new chunk lengths, so the edit is the
// one thing wrong with the file and the shared bytes stay as they were.
std::string Edited(const std::function<void(GlbEdit&)>& edit) {
    GlbEdit file = GlbEdit::Split(BentBarBytes());
    edit(file);
    return file.Pack();
}

const BrokenCase kBroken[] = {
    {"Truncated", [] { return BentBarBytes().substr(0, BentBarBytes().size() / 2); }, "not a readable glTF binary"},
    {"NotGlbAtAll", [] { return std::string("{\"asset\": 1}"); }, "not a readable glTF binary"},
    {"BadAccessorIndex",
     [] { return Edited([](GlbEdit& f) { f.json["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 99; }); },
     "accessor"},
    {"BadColourAccessorIndex",
     [] { return Edited([](GlbEdit& f) { f.json["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"] = 99; }); },
     "COLOR_0: no accessor 99"},
    {"AccessorPastItsData", [] { return Edited([](GlbEdit& f) { f.json["accessors"][0]["count"] = 5000; }); },
     "past the end"},
    {"AccessorCountSoLargeItWouldWrap",
     [] { return Edited([](GlbEdit& f) { f.json["accessors"][0]["count"] = std::uint64_t{1} << 62; }); },
     "past the end"},
    {"ANumberThatIsNotFinite",
     [] {
         return Edited([](GlbEdit& f) {
             // The format lets byteOffset be left out, meaning 0, hence the default. The four
             // bytes there are replaced with the bits of a NaN float.
             const std::size_t at = f.json["bufferViews"][0].value("byteOffset", std::size_t{0});
             const std::uint32_t nan = 0x7fc00000;
             std::memcpy(&f.binary[at], &nan, sizeof nan);
         });
     },
     "not finite"},
    {"NodesInALoop", [] { return Edited([](GlbEdit& f) { f.json["nodes"][2]["children"] = {0}; }); },
     "its own ancestor"},
    {"AccessorOfTheWrongShape", [] { return Edited([](GlbEdit& f) { f.json["accessors"][0]["type"] = "VEC2"; }); },
     "POSITION"},
    {"MissingBuffer", [] { return Edited([](GlbEdit& f) { f.json["bufferViews"][0]["buffer"] = 3; }); }, "buffer"},
    {"ExternalBufferNotThere",
     [] {
         return Edited([](GlbEdit& f) {
             // The added entry becomes buffer 1, and the first view is pointed at it so that the
             // reader has a reason to want the file.
             f.json["buffers"].push_back({{"uri", "missing.bin"}, {"byteLength", 64}});
             f.json["bufferViews"][0]["buffer"] = 1;
         });
     },
     "missing.bin"},
    {"JointIndexOutOfRange", [] { return Edited([](GlbEdit& f) { f.json["skins"][0]["joints"] = {1}; }); },
     "joint index 1 out of range"},
    {"IndexPastTheVertices",
     [] {
         return Edited([](GlbEdit& f) {
             const std::size_t at = f.json["bufferViews"][4]["byteOffset"];
             // The two bytes form a 16-bit index, low byte first, so the first index becomes 99
             // where the bar has 12 vertices.
             f.binary[at] = 99;
             f.binary[at + 1] = 0;
         });
     },
     "index 99 past"},
    {"NoTriangles", [] { return Edited([](GlbEdit& f) { f.json["nodes"][3].erase("mesh"); }); }, "no triangles"},
    {"TooManyJoints",
     [] {
         return Edited([](GlbEdit& f) {
             // The new nodes are numbered from 4, so the loop below can name them as joints 4 to
             // 43. With the bar's own two that makes 42 joints, over the limit of 32, and each
             // index is valid.
             for (int i = 0; i < 40; ++i) f.json["nodes"].push_back({{"name", "Extra" + std::to_string(i)}});
             for (int i = 0; i < 40; ++i) f.json["skins"][0]["joints"].push_back(4 + i);
         });
     },
     "more than 32"},
    {"KeyTimesThatGoBack",
     [] {
         return Edited([](GlbEdit& f) {
             // Two floats of the bend's last key, 1 then 0.
             f.json["accessors"].push_back({{"bufferView", f.json["accessors"][8]["bufferView"]}, {"byteOffset", 12},
                                            {"componentType", 5126}, {"type", "SCALAR"}, {"count", 2}});
             // Points the sampler at the accessor just added. It reuses the buffer view of
             // accessor 8, so the binary data stays unchanged.
             f.json["animations"][1]["samplers"][0]["input"] = f.json["accessors"].size() - 1;
         });
     },
     "times that do not increase"},
    {"MoreVerticesInAllThanAModelMayHave",
     [] {
         return Edited([](GlbEdit& f) {
             // Two unskinned parts of the same plain run of points, each over half the limit.
             const std::size_t vertices = (std::size_t{1} << 17) + 1;
             // Each point is three floats, 12 bytes. The view is added before the data because its
             // offset is the binary's size up to now. One part has 131073 points, so two make
             // 262146, just over the limit of 262144.
             f.json["bufferViews"].push_back(
                 {{"buffer", 0}, {"byteOffset", f.binary.size()}, {"byteLength", vertices * 12}});
             // Zero bytes read as finite floats, so these points do not trip the check for NaN.
             f.binary.append(vertices * 12, '\0');
             // The declared length has to grow with the data, or the new view would run past its
             // buffer.
             f.json["buffers"][0]["byteLength"] = f.binary.size();
             f.json["accessors"].push_back({{"bufferView", f.json["bufferViews"].size() - 1},
                                            {"componentType", 5126}, {"type", "VEC3"}, {"count", vertices}});
             // Both primitives share this one accessor, so the vertices are counted once for each
             // part although the bytes are stored once.
             const nlohmann::json points = {{"attributes", {{"POSITION", f.json["accessors"].size() - 1}}}};
             f.json["meshes"][0]["primitives"] = {points, points};
             // The points carry no joints or weights, so the node must not ask for a skin.
             f.json["nodes"][3].erase("skin");
         });
     },
     "more than 262144 vertices in all"},
};

class GlbReaderRefuses : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(GlbReaderRefuses, WithAMessageNamingTheFile) {
    // Built outside the try, so an error while making the bytes is not taken for the reader's
    // refusal.
    const std::string bytes = GetParam().make();
    try {
        ReadGlb("Models/Broken.glb", bytes);
        FAIL() << "a broken file was accepted";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("Models/Broken.glb: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    }
}

// Row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, GlbReaderRefuses, ::testing::ValuesIn(kBroken),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace evo
