/*
 * Turns the bytes of a binary glTF file into a Model. The loader parses them into its own
 * structures; one class then reads numeric arrays out of them with bounds checks, and a second
 * walks the nodes and assembles the result. The skeleton is read first, since meshes and clips
 * both need the tables it fills, which translate the file's nodes and skin entries into skeleton
 * joints. Positions, poses and keys are mirrored across X on the way, so each must get the same
 * treatment or parts, bones and motion drift apart. A file that breaks a check ends in a
 * ContentError that starts with the file's name.
 */
#include "engine/render/glb_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/errors.h"
#include "engine/render/gltf_parser.h"

namespace evo {
namespace {

// The mirror across X that turns the file's right-handed axes into ours.
const Mat4 kMirror = glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));

// Used for translations. Scales are left alone: a scale along the axes looks the same in the
// mirror.
Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
// A rotation seen in the mirror: the same turn about the mirrored axis, the other way round.
Quat Mirrored(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
// The mirror is its own inverse, so a product of mirrored matrices equals the mirrored product:
// (MaM)(MbM) = M(ab)M. That is why joints can be mirrored one by one and still chain correctly.
Mat4 Mirrored(const Mat4& m) { return kMirror * m * kMirror; }

// Reads a model file's parts, each check naming the file.
class GlbParts {
public:
    GlbParts(const std::string& file, const tinygltf::Model& gltf) : file_(file), gltf_(gltf) {}

    // Being noreturn, it can stand as the last statement of a path that owes a value, as in
    // Component.
    [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_ + ": " + problem); }

    // The elements of accessor `index` as floats, `width` per element (normalized integers become 0..1 or -1..1).
    std::vector<float> Floats(int index, int width, const char* what) const {
        // The width test matters for memory too: Checked proves the bounds for the accessor's own
        // component count, while the loops below read `width` components. Only when the two agree
        // does the proof cover the reads.
        const tinygltf::Accessor& a = AccessorAt(index, what);
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != width) {
            Fail(std::string(what) + ": accessor " + std::to_string(index) + " has " +
                 std::to_string(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type))) +
                 " components, expected " + std::to_string(width));
        }
        const Elements elements = Checked(a, index, what);
        std::vector<float> out(a.count * static_cast<std::size_t>(width));
        for (std::size_t i = 0; i < a.count; ++i) {
            for (int c = 0; c < width; ++c) {
                const float v = Component(a, elements.At(i), c);
                // A NaN would slip through later tests, since comparisons with it are false:
                // animation times holding one could pass as sorted.
                if (!std::isfinite(v)) {
                    Fail(std::string(what) + ": accessor " + std::to_string(index) + " holds a number that is not finite");
                }
                out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = v;
            }
        }
        return out;
    }

    // The elements of accessor `index` as unsigned integers (indices, joints), `width` per element.
    std::vector<std::uint32_t> Integers(int index, int width, const char* what) const {
        const tinygltf::Accessor& a = AccessorAt(index, what);
        // Signed and float components are refused here, and RawUnsigned depends on it: it reads
        // whatever is neither a byte nor a short as 32 bits.
        const bool integer = a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                             a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                             a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        if (!integer || tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != width) {
            Fail(std::string(what) + ": accessor " + std::to_string(index) + " is not " + std::to_string(width) +
                 " unsigned integer(s) per element");
        }
        const Elements elements = Checked(a, index, what);
        std::vector<std::uint32_t> out(a.count * static_cast<std::size_t>(width));
        for (std::size_t i = 0; i < a.count; ++i) {
            for (int c = 0; c < width; ++c) {
                out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = RawUnsigned(a, elements.At(i), c);
            }
        }
        return out;
    }

    // Accessor `index`; a refusal naming `what` when there is none.
    const tinygltf::Accessor& AccessorAt(int index, const char* what) const {
        // Callers pass -1 for something the file doesn't have, so a skinned part without JOINTS_0
        // is refused here rather than at the call.
        if (index < 0 || static_cast<std::size_t>(index) >= gltf_.accessors.size()) {
            Fail(std::string(what) + ": no accessor " + std::to_string(index));
        }
        return gltf_.accessors[static_cast<std::size_t>(index)];
    }

private:
    // Where an accessor's elements lie: the first one and the step to the next.
    struct Elements {
        // Points into the parsed file's buffer and owns nothing, so it must not outlive that
        // buffer.
        const unsigned char* first;
        std::size_t stride;
        const unsigned char* At(std::size_t i) const { return first + i * stride; }
    };

    // The elements of `a`, once every one of them is known to lie inside its buffer view and its buffer
    // (checked without overflow, before anything is made for them).
    Elements Checked(const tinygltf::Accessor& a, int index, const char* what) const {
        const std::string where = std::string(what) + ": accessor " + std::to_string(index);
        // A sparse accessor replaces some elements from a second array, which the plain stepping
        // of Elements could not follow.
        if (a.sparse.isSparse) Fail(where + " is sparse, which models may not use");
        if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= gltf_.bufferViews.size()) {
            Fail(where + " has no buffer view " + std::to_string(a.bufferView));
        }
        const tinygltf::BufferView& view = gltf_.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= gltf_.buffers.size()) {
            Fail(where + ": buffer view " + std::to_string(a.bufferView) + " names a missing buffer " +
                 std::to_string(view.buffer));
        }
        const std::vector<unsigned char>& data = gltf_.buffers[static_cast<std::size_t>(view.buffer)].data;
        // The loader's helpers give a negative number for a type they don't know. It has to be
        // tested while still signed; cast to size_t it would turn into a huge size.
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        if (componentSize <= 0 || components <= 0) Fail(where + " has an unknown component or element type");
        const std::size_t elementSize = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(components);
        // A stride of 0 means the elements are packed, so three floats step by 12 bytes. As
        // elementSize is above 0 by now, the stride is too, and the division below has a valid
        // divisor.
        const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
        const auto past = [&] {
            Fail(where + " reads past the end of its data (" + std::to_string(a.count) + " elements from byte " +
                 std::to_string(view.byteOffset) + " + " + std::to_string(a.byteOffset) + " of " +
                 std::to_string(data.size()) + ")");
        };
        // Written with a subtraction because offset + length could wrap round. The first test
        // keeps that subtraction from going below zero. With 100 bytes of data and a view of 40,
        // an offset of 60 passes and 70 is refused.
        if (view.byteLength > data.size() || view.byteOffset > data.size() - view.byteLength) past();
        // Must come before the last test, where count - 1 would wrap for an empty accessor. The
        // pointer returned is not read, as the callers' loops run zero times.
        if (a.count == 0) return {data.data(), stride};
        // Makes sure one element fits, so that the subtraction in the next test can't wrap. For
        // example, a 100-byte view, offset 4, elements of 12 and a stride of 16 leave (100 - 4 -
        // 12) / 16 = 5 steps, so six elements pass; the sixth ends at byte 96 and a seventh would
        // start at 100.
        if (a.byteOffset > view.byteLength || elementSize > view.byteLength - a.byteOffset) past();
        // The last element starts (count - 1) strides in and must still fit.
        if ((a.count - 1) > (view.byteLength - a.byteOffset - elementSize) / stride) past();
        return {data.data() + view.byteOffset + a.byteOffset, stride};
    }

    // Gives the stored number as it is, with no regard to `normalized`. The default case is the
    // 32-bit one, as Integers has turned away the other types.
    static std::uint32_t RawUnsigned(const tinygltf::Accessor& a, const unsigned char* element, int c) {
        switch (a.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return element[c];
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(element, c);
            default: return Read<std::uint32_t>(element, c);
        }
    }

    // Converts one component to float. Normalized integers are divided by the largest value of
    // their type, so an unsigned byte of 255 becomes 1; others keep their value, so it becomes
    // 255.
    float Component(const tinygltf::Accessor& a, const unsigned char* element, int c) const {
        const bool n = a.normalized;
        switch (a.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(element, c);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return n ? element[c] / 255.0f : element[c];
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                const float v = Read<std::uint16_t>(element, c);
                return n ? v / 65535.0f : v;
            }
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const float v = Read<std::int8_t>(element, c);
                // Signed types reach one step further below zero than above: -128 / 127 is about
                // -1.008, which the max brings back to -1.
                return n ? std::max(v / 127.0f, -1.0f) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                const float v = Read<std::int16_t>(element, c);
                return n ? std::max(v / 32767.0f, -1.0f) : v;
            }
            // 32-bit unsigned integers land here too: they are accepted as indices by Integers but
            // not as float data.
            default: Fail("an accessor holds integers of a kind that cannot be read as numbers");
        }
    }

    // Copies the bytes instead of casting the pointer, because offsets and strides come from the
    // file and may leave an element unaligned for T. `c` counts components, not bytes. The bytes
    // keep their order, so this expects a little-endian machine, as glTF data is little-endian.
    template <class T>
    static T Read(const unsigned char* element, int c) {
        T v;
        std::memcpy(&v, element + sizeof(T) * static_cast<std::size_t>(c), sizeof(T));
        return v;
    }

    // Both are references: the name and the parsed file must outlive this reader, as they do
    // inside ReadGlb.
    const std::string& file_;
    const tinygltf::Model& gltf_;
};

// Gives a node's pose relative to its parent, still in the file's axes; callers do the mirroring.
// A matrix is split up first, then any translation, rotation or scale the node lists replaces that
// piece. Pieces the node doesn't give stay as JointPose starts them.
JointPose LocalPoseOf(const tinygltf::Node& node) {
    JointPose pose;
    if (node.matrix.size() == 16) {
        Mat4 m(1.0f);
        // Both glTF and GLM store matrices column by column, so the numbers copy straight over and
        // m[3] is the translation.
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        // A joint's matrix is translation x rotation x scale, without shear.
        pose.translation = Vec3(m[3]);
        // Each of the first three columns is a rotation axis times its scale, so the column's
        // length is the scale and dividing by it leaves the axis: (0, 2, 0) gives scale 2 and axis
        // (0, 1, 0).
        pose.scale = {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
        pose.rotation = glm::normalize(glm::quat_cast(glm::mat3(Vec3(m[0]) / pose.scale.x, Vec3(m[1]) / pose.scale.y,
                                                                Vec3(m[2]) / pose.scale.z)));
    }
    if (node.translation.size() == 3) {
        pose.translation = {node.translation[0], node.translation[1], node.translation[2]};
    }
    if (node.rotation.size() == 4) {
        // The file lists x, y, z, w, but the constructor takes w first, hence index 3 in front.
        pose.rotation = glm::normalize(Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                            static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    }
    if (node.scale.size() == 3) pose.scale = {node.scale[0], node.scale[1], node.scale[2]};
    return pose;
}

// Builds the model from a parsed file.
class ModelBuilder {
public:
    // Records each node's parent and proves the nodes form trees before anything walks them.
    // World, JointAbove, the depth count and ReadNode's recursion have no loop check of their own
    // and rely on this.
    ModelBuilder(const std::string& file, const tinygltf::Model& gltf)
        : parts_(file, gltf), gltf_(gltf), parent_(gltf.nodes.size(), -1), jointOf_(gltf.nodes.size(), -1) {
        if (gltf.nodes.size() > kMaxNodes) {
            parts_.Fail("has " + std::to_string(gltf.nodes.size()) + " nodes, more than " + std::to_string(kMaxNodes));
        }
        for (std::size_t n = 0; n < gltf.nodes.size(); ++n) {
            for (int child : gltf.nodes[n].children) {
                // A child that already has a parent is refused, so one entry per node in parent_
                // is enough and the way up from a node is unique.
                if (child < 0 || static_cast<std::size_t>(child) >= gltf.nodes.size() ||
                    parent_[static_cast<std::size_t>(child)] >= 0) {
                    parts_.Fail("node " + std::to_string(n) + " has a bad or shared child " + std::to_string(child));
                }
                parent_[static_cast<std::size_t>(child)] = static_cast<int>(n);
            }
        }
        // Every node's chain of parents must end: a loop would have no root.
        for (std::size_t n = 0; n < parent_.size(); ++n) {
            // Among N nodes a chain without a loop has at most N - 1 steps up, so going past N
            // proves a loop. The cost can grow with the square of the node count, which the limit
            // above keeps in hand.
            std::size_t steps = 0;
            for (int p = parent_[n]; p >= 0; p = parent_[static_cast<std::size_t>(p)]) {
                if (++steps > parent_.size()) parts_.Fail("node " + std::to_string(n) + " is its own ancestor");
            }
        }
    }

    // Meant to run once per builder. jointOf_ and the totals are not reset, so a second run over a
    // file with joints would refuse them as listed twice.
    std::unique_ptr<Model> Build() {
        auto model = std::make_unique<Model>();
        ReadSkeleton(model->GetSkeleton());
        ReadMeshes(*model);
        ReadClips(*model);
        return model;
    }

private:
    // The node's placement in the file's scene: its parents' poses times its own.
    Mat4 World(int node) const {
        // Climbs from the node to its root, putting each parent's matrix on the left: for c under
        // b under a the result is A * B * C. The result is not mirrored yet.
        Mat4 m(1.0f);
        for (int n = node; n >= 0; n = parent_[static_cast<std::size_t>(n)]) {
            m = LocalPoseOf(gltf_.nodes[static_cast<std::size_t>(n)]).Matrix() * m;
        }
        return m;
    }

    // The nearest joint at or above `node`, or -1.
    int JointAbove(int node) const {
        // The node itself counts. ReadSkeleton therefore starts from a joint's parent, or each
        // joint would find itself, while ReadPrimitive starts from the mesh's own node.
        for (int n = node; n >= 0; n = parent_[static_cast<std::size_t>(n)]) {
            if (jointOf_[static_cast<std::size_t>(n)] >= 0) return jointOf_[static_cast<std::size_t>(n)];
        }
        return -1;
    }

    // Fills jointOf_ and skinToJoint_ besides the skeleton. A file without a skin leaves
    // skinToJoint_ empty, which the mesh code takes to mean that no vertex needs joints or
    // weights.
    void ReadSkeleton(Skeleton& skeleton) {
        if (gltf_.skins.empty()) return;
        if (gltf_.skins.size() > 1) parts_.Fail("has " + std::to_string(gltf_.skins.size()) + " skins; a model has one");
        const tinygltf::Skin& skin = gltf_.skins.front();
        // Vertices store joint numbers in eight bits, so this limit must not go above 256.
        if (skin.joints.size() > Skeleton::kMaxJoints) {
            parts_.Fail("skin has " + std::to_string(skin.joints.size()) + " joints, more than " +
                        std::to_string(Skeleton::kMaxJoints));
        }
        // Joints in an order where each parent comes before its children.
        std::vector<int> order;
        for (int node : skin.joints) {
            if (node < 0 || static_cast<std::size_t>(node) >= gltf_.nodes.size()) {
                parts_.Fail("skin joint names a missing node " + std::to_string(node));
            }
            if (jointOf_[static_cast<std::size_t>(node)] >= 0) parts_.Fail("skin lists node " + std::to_string(node) + " twice");
            // Only a mark that the node is a joint, so that a repeat is noticed. The real index
            // replaces it once the order is known.
            jointOf_[static_cast<std::size_t>(node)] = 0;
        }
        // Counts all ancestors, joints or not. A parent's count is always lower than its child's,
        // so sorting by it puts parents first.
        const auto depth = [&](int node) {
            int d = 0;
            for (int n = parent_[static_cast<std::size_t>(node)]; n >= 0; n = parent_[static_cast<std::size_t>(n)]) ++d;
            return d;
        };
        // Maps skeleton order to file order; skinToJoint_ is the reverse. If the file lists hand,
        // hip, arm at depths 2, 0, 1, skinIndex becomes {1, 2, 0} and skinToJoint_ {2, 0, 1}: a
        // vertex naming file joint 0, the hand, gets skeleton joint 2.
        std::vector<std::size_t> skinIndex(skin.joints.size());
        for (std::size_t i = 0; i < skinIndex.size(); ++i) skinIndex[i] = i;
        // Stable, so joints of equal depth keep the file's order and the same file gives the same
        // skeleton each time.
        std::stable_sort(skinIndex.begin(), skinIndex.end(),
                         [&](std::size_t a, std::size_t b) { return depth(skin.joints[a]) < depth(skin.joints[b]); });
        // Vertices name joints by their place in the file's list; ours are sorted.
        skinToJoint_.assign(skin.joints.size(), 0);
        for (std::size_t j = 0; j < skinIndex.size(); ++j) {
            skinToJoint_[skinIndex[j]] = static_cast<int>(j);
            jointOf_[static_cast<std::size_t>(skin.joints[skinIndex[j]])] = static_cast<int>(j);
        }
        std::vector<float> inverseBinds;
        // The matrices are optional in the file. Without them each joint keeps the inverseBind
        // that Joint starts with.
        if (skin.inverseBindMatrices >= 0) {
            inverseBinds = parts_.Floats(skin.inverseBindMatrices, 16, "skin inverse bind matrices");
            if (inverseBinds.size() < skin.joints.size() * 16) parts_.Fail("skin has fewer inverse bind matrices than joints");
        }
        std::vector<Joint> joints(skin.joints.size());
        for (std::size_t j = 0; j < joints.size(); ++j) {
            // `j` is the place in the skeleton, `s` the place in the file's skin. Matrices are
            // stored in the file's order and must be picked with `s`.
            const std::size_t s = skinIndex[j];
            const int node = skin.joints[s];
            Joint& joint = joints[j];
            joint.name = gltf_.nodes[static_cast<std::size_t>(node)].name;
            const JointPose rest = LocalPoseOf(gltf_.nodes[static_cast<std::size_t>(node)]);
            joint.rest = {Mirrored(rest.translation), Mirrored(rest.rotation), rest.scale};
            const int parentNode = parent_[static_cast<std::size_t>(node)];
            // Nodes between two joints are passed over. The parent found has a smaller depth, so
            // its index is below `j`.
            joint.parent = parentNode >= 0 ? JointAbove(parentNode) : -1;
            // A top joint may hang under ordinary nodes. Their combined placement is kept here,
            // starting at the parent because the joint's own pose is already in `rest`.
            if (joint.parent < 0 && parentNode >= 0) joint.rootPlacement = Mirrored(World(parentNode));
            if (!inverseBinds.empty()) {
                Mat4 m;
                std::memcpy(glm::value_ptr(m), &inverseBinds[s * 16], sizeof(Mat4));
                joint.inverseBind = Mirrored(m);
            }
        }
        skeleton.SetJoints(std::move(joints));
    }

    // The scan for the tint material has to finish before any node is read, because FlagsOf gives
    // a part different flags depending on whether such a material exists anywhere in the file.
    void ReadMeshes(Model& model) {
        for (const tinygltf::Material& m : gltf_.materials) tintedParts_ = tintedParts_ || m.name == kTint;
        for (int root : SceneRoots()) ReadNode(root, model);
        if (model.Parts().empty()) parts_.Fail("has no triangles");
    }

    // Moves what the node's primitives gave into a new part of `model`.
    void FinishPart(const std::string& name, Model& model) {
        if (indices_.empty()) return;
        Mesh& mesh = model.AddPart(name);
        // Made before the call below, as vertices_ has no dependable size once it has been moved
        // from. Texture coordinates are not read from the file, so each vertex gets zero.
        std::vector<Vec2> uvs(vertices_.size(), Vec2(0));
        mesh.SetGeometry(std::move(vertices_), std::move(normals_), std::move(uvs), std::move(indices_));
        mesh.SetColors(std::move(colors_), std::move(flags_));
        if (!skinToJoint_.empty()) mesh.SetSkin(std::move(joints_), std::move(weights_));
        // A moved-from vector is valid but its contents are unspecified. Clearing makes sure the
        // next part starts at vertex 0.
        vertices_.clear(), normals_.clear(), flags_.clear(), indices_.clear(), colors_.clear();
        joints_.clear(), weights_.clear();
    }

    // Uses the default scene, or the first if none is named; nodes outside it are not drawn. A
    // file without scenes is taken whole, from each node that has no parent. The scene's node
    // numbers are checked later, in ReadNode.
    std::vector<int> SceneRoots() const {
        if (!gltf_.scenes.empty()) {
            const std::size_t scene = gltf_.defaultScene >= 0 ? static_cast<std::size_t>(gltf_.defaultScene) : 0;
            if (scene >= gltf_.scenes.size()) parts_.Fail("has no scene " + std::to_string(scene));
            return gltf_.scenes[scene].nodes;
        }
        std::vector<int> roots;
        for (std::size_t n = 0; n < parent_.size(); ++n) {
            if (parent_[n] < 0) roots.push_back(static_cast<int>(n));
        }
        return roots;
    }

    // Reads the node's mesh, then its children, depth first. All primitives of one node end up in
    // a single part, named after the node or, failing that, its mesh. A mesh used by two nodes is
    // read twice, as each use has its own placement.
    void ReadNode(int node, Model& model) {
        if (node < 0 || static_cast<std::size_t>(node) >= gltf_.nodes.size()) parts_.Fail("scene names a missing node");
        const tinygltf::Node& n = gltf_.nodes[static_cast<std::size_t>(node)];
        if (n.mesh >= 0) {
            if (static_cast<std::size_t>(n.mesh) >= gltf_.meshes.size()) {
                parts_.Fail("node '" + n.name + "' names a missing mesh " + std::to_string(n.mesh));
            }
            const tinygltf::Mesh& mesh = gltf_.meshes[static_cast<std::size_t>(n.mesh)];
            for (const tinygltf::Primitive& p : mesh.primitives) ReadPrimitive(node, p);
            FinishPart(n.name.empty() ? mesh.name : n.name, model);
        }
        for (int child : n.children) ReadNode(child, model);
    }

    // Appends one primitive to the buffers of the current part. All attributes are read and their
    // counts compared before the vertex loop, which indexes them without further checks.
    void ReadPrimitive(int node, const tinygltf::Primitive& p) {
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return;  // points and lines are not drawn
        const auto attribute = [&p](const char* name) {
            const auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -1 : it->second;
        };
        const int positionAccessor = attribute("POSITION");
        if (positionAccessor < 0) parts_.Fail("a mesh part has no POSITION");
        const std::vector<float> positions = parts_.Floats(positionAccessor, 3, "POSITION");
        const std::size_t count = positions.size() / 3;
        Spend(vertexTotal_, count, kMaxVertices, "vertices");
        const int normalAccessor = attribute("NORMAL");
        // Zeros stand in for absent normals. The vertex loop turns them into (0, 1, 0), and
        // FaceNormals then replaces those on vertices of real triangles.
        std::vector<float> normals = normalAccessor >= 0 ? parts_.Floats(normalAccessor, 3, "NORMAL")
                                                          : std::vector<float>(count * 3, 0.0f);
        std::vector<float> colors;
        int colorWidth = 4;
        if (const int c = attribute("COLOR_0"); c >= 0) {
            // Colours may have three or four components. Any type other than VEC3 is tried as
            // four, so Floats refuses an unsuitable one.
            colorWidth = parts_.AccessorAt(c, "COLOR_0").type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
            colors = parts_.Floats(c, colorWidth, "COLOR_0");
        }
        // Needs both a skin on the node and a skeleton with joints; otherwise the part is placed
        // rigidly.
        const bool skinned = gltf_.nodes[static_cast<std::size_t>(node)].skin >= 0 && !skinToJoint_.empty();
        std::vector<std::uint32_t> joints;
        std::vector<float> weights;
        if (skinned) {
            joints = parts_.Integers(attribute("JOINTS_0"), 4, "JOINTS_0");
            weights = parts_.Floats(attribute("WEIGHTS_0"), 4, "WEIGHTS_0");
        }
        // For an unskinned part both joint and weight arrays must be empty, which they are, so one
        // comparison serves both cases.
        if (normals.size() != count * 3 || (!colors.empty() && colors.size() != count * colorWidth) ||
            joints.size() != (skinned ? count * 4 : 0) || weights.size() != joints.size()) {
            parts_.Fail("a mesh part's attributes have different counts");
        }
        const Color base = BaseColour(p.material);
        const glm::u8vec2 flags = FlagsOf(p.material);

        // Skinned parts are in the skeleton's space. Any other part is placed by its node;
        // below a joint it follows that joint whole (at rest the joint's skinning matrix is the identity).
        const int rigidJoint = skinned ? -1 : JointAbove(node);
        const Mat4 place = skinned ? kMirror : kMirror * World(node);
        // Normals need the inverse transpose to stay perpendicular under uneven scale. Stretching
        // X by 2 turns a normal (1, 1, 0) into (0.5, 1, 0), still at right angles to the stretched
        // edge (2, -1, 0). The mirror is part of `place`, so it is covered too.
        const glm::mat3 normalPlace = glm::transpose(glm::inverse(glm::mat3(place)));

        // The file numbers each primitive's vertices from 0, while the buffer may already hold
        // those of earlier primitives; this offset is added to each index.
        const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
        for (std::size_t i = 0; i < count; ++i) {
            vertices_.push_back(Vec3(place * Vec4(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2], 1)));
            const Vec3 normal = normalPlace * Vec3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]);
            normals_.push_back(glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0));
            Color c = base;
            if (!colors.empty()) {
                const float* v = &colors[i * static_cast<std::size_t>(colorWidth)];
                // Vertex colour multiplies the material's colour. With three components the
                // material's alpha is kept.
                c = {c.r * v[0], c.g * v[1], c.b * v[2], colorWidth == 4 ? c.a * v[3] : c.a};
            }
            colors_.push_back(c);
            flags_.push_back(flags);
            // Once the model has a skeleton, FinishPart sets a skin on each part, so rigid
            // vertices need entries as well: full weight on the joint above them, or on joint 0 if
            // there is none.
            if (!skinToJoint_.empty()) {
                glm::u8vec4 j{0};
                Vec4 w{1, 0, 0, 0};
                if (skinned) {
                    for (int k = 0; k < 4; ++k) {
                        const std::uint32_t index = joints[i * 4 + k];
                        w[k] = weights[i * 4 + k];
                        if (index >= skinToJoint_.size()) {
                            // Unused slots may hold any number, so a bad index with weight 0 is
                            // ignored and the slot stays at joint 0. With a weight it is an error.
                            if (w[k] == 0) continue;
                            parts_.Fail("JOINTS_0: joint index " + std::to_string(index) + " out of range (the skin has " +
                                        std::to_string(skinToJoint_.size()) + " joints)");
                        }
                        j[k] = static_cast<std::uint8_t>(skinToJoint_[index]);
                    }
                    // Scales the weights to add up to 1: 0.5 and 0.25 become about 0.67 and 0.33.
                    // If they add up to nothing, the first slot's joint takes the vertex whole
                    // instead of a division by zero.
                    const float sum = w.x + w.y + w.z + w.w;
                    w = sum > 0 ? w / sum : Vec4(1, 0, 0, 0);
                } else if (rigidJoint >= 0) {
                    j[0] = static_cast<std::uint8_t>(rigidJoint);
                }
                joints_.push_back(j);
                weights_.push_back(w);
            }
        }
        std::vector<std::uint32_t> local;
        // A primitive without indices uses its vertices in order, three to a triangle.
        if (p.indices >= 0) {
            local = parts_.Integers(p.indices, 1, "indices");
        } else {
            local.resize(count);
            for (std::size_t i = 0; i < count; ++i) local[i] = static_cast<std::uint32_t>(i);
        }
        Spend(indexTotal_, local.size(), kMaxIndices, "indices");
        if (local.size() % 3 != 0) parts_.Fail("a mesh part's indices are not whole triangles");
        for (std::size_t t = 0; t < local.size(); t += 3) {
            // With `first` at 10, the file's triangle 0, 1, 2 is stored as 10, 12, 11. The range
            // check uses the index before the offset, so a primitive can't reach into another's
            // vertices.
            for (std::size_t k : {0u, 2u, 1u}) {  // the mirror turns the winding round
                if (local[t + k] >= count) parts_.Fail("index " + std::to_string(local[t + k]) + " past the part's vertices");
                indices_.push_back(first + local[t + k]);
            }
        }
        // Has to come last, since it works from the triangles just added.
        if (normalAccessor < 0) FaceNormals(first);
    }

    // Adds `count` to one of the model's totals, refusing a file that has more than `most` in all: each
    // accessor lies inside the file, but parts may read the same one over and over.
    void Spend(std::size_t& total, std::size_t count, std::size_t most, const char* what) {
        // The total never exceeds `most`, so the subtraction can't wrap, whereas total + count
        // might. With a limit of 262144 and 262000 spent, 144 more are accepted and 145 refused.
        if (count > most - total) {
            parts_.Fail("declares more than " + std::to_string(most) + " " + what + " in all");
        }
        total += count;
    }

    // Without normals in the file: each vertex takes the normal of the last triangle that uses it.
    void FaceNormals(std::uint32_t first) {
        for (std::size_t t = 0; t < indices_.size(); t += 3) {
            // Skips triangles of earlier primitives, which may have normals from the file. One
            // corner is enough to tell, as a triangle's corners all belong to the same primitive.
            if (indices_[t] < first) continue;
            const Vec3 a = vertices_[indices_[t]], b = vertices_[indices_[t + 1]], c = vertices_[indices_[t + 2]];
            // The corners are already mirrored and their order swapped. Each of the two flips the
            // cross product, so together they leave it on the side the file's winding means.
            const Vec3 n = glm::cross(b - a, c - a);
            // A triangle without area has no direction, and normalizing would divide by zero. Its
            // vertices keep the normal they have.
            if (glm::length(n) == 0) continue;
            for (std::size_t k = 0; k < 3; ++k) normals_[indices_[t + k]] = glm::normalize(n);
        }
    }

    // The drawing flags of a part made of `material` (see glb_reader.h).
    glm::u8vec2 FlagsOf(int material) const {
        // ReadPrimitive calls BaseColour first, which refuses a number past the end, so in
        // practice this answers for parts without a material.
        if (material < 0 || static_cast<std::size_t>(material) >= gltf_.materials.size()) return {0, 0};
        const std::string& name = gltf_.materials[static_cast<std::size_t>(material)].name;
        // The first flag marks a part that keeps its own colour, the second one that glows. In a
        // file with both materials, "Tint" gives {0, 0} and "Glow" {1, 1}; without a "Tint"
        // material, "Glow" gives {0, 1}.
        return {tintedParts_ && name != kTint ? 1 : 0, name == kGlow ? 1 : 0};
    }

    // A negative number means the part has no material, which counts as white, so vertex colours
    // come through unchanged.
    Color BaseColour(int material) const {
        if (material < 0) return Color::White();
        if (static_cast<std::size_t>(material) >= gltf_.materials.size()) {
            parts_.Fail("a mesh part names a missing material " + std::to_string(material));
        }
        const std::vector<double>& f = gltf_.materials[static_cast<std::size_t>(material)].pbrMetallicRoughness.baseColorFactor;
        return f.size() == 4 ? Color{static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                                     static_cast<float>(f[3])}
                             : Color::White();
    }

    // Copies the channels that move joints, renumbered to the skeleton's order and mirrored like
    // the rest poses. An animation is kept even if none of its channels qualify, so clips match
    // the file's animations one for one.
    void ReadClips(Model& model) {
        std::vector<AnimationClip> clips;
        for (const tinygltf::Animation& animation : gltf_.animations) {
            AnimationClip clip;
            clip.name = animation.name;
            for (const tinygltf::AnimationChannel& ch : animation.channels) {
                if (ch.target_node < 0 || static_cast<std::size_t>(ch.target_node) >= gltf_.nodes.size()) {
                    parts_.Fail("animation '" + animation.name + "' targets a missing node");
                }
                const int joint = jointOf_[static_cast<std::size_t>(ch.target_node)];
                if (joint < 0) continue;  // motion of nodes that are not joints is not drawn
                ClipChannel channel;
                channel.joint = joint;
                int width = 3;
                if (ch.target_path == "translation") channel.part = ClipPart::Translation;
                else if (ch.target_path == "scale") channel.part = ClipPart::Scale;
                else if (ch.target_path == "rotation") channel.part = ClipPart::Rotation, width = 4;
                else continue;  // morph weights
                if (ch.sampler < 0 || static_cast<std::size_t>(ch.sampler) >= animation.samplers.size()) {
                    parts_.Fail("animation '" + animation.name + "' names a missing sampler");
                }
                const tinygltf::AnimationSampler& s = animation.samplers[static_cast<std::size_t>(ch.sampler)];
                // Everything but STEP is stored as not stepped. Cubic curves lose their tangents
                // below and keep just their key values.
                channel.step = s.interpolation == "STEP";
                const bool cubic = s.interpolation == "CUBICSPLINE";
                channel.times = parts_.Floats(s.input, 1, "animation times");
                Spend(keyTotal_, channel.times.size(), kMaxKeys, "animation keys");
                std::vector<float> values = parts_.Floats(s.output, width, "animation values");
                const std::size_t keys = channel.times.size();
                // A cubic key stores three elements: incoming tangent, value, outgoing tangent.
                // Ten rotation keys thus need 40 floats, or 120 when cubic.
                if (values.size() != keys * width * (cubic ? 3 : 1)) {
                    parts_.Fail("animation '" + animation.name + "' has " + std::to_string(keys) +
                                " times but a different number of values");
                }
                // Equal neighbouring times are let through. The order is what makes the last time
                // the largest, as the duration below assumes.
                if (!std::is_sorted(channel.times.begin(), channel.times.end())) {
                    parts_.Fail("animation '" + animation.name + "' has times that do not increase");
                }
                channel.values.reserve(keys * width);
                for (std::size_t k = 0; k < keys; ++k) {
                    // Picks the middle element of a cubic key: key 2 is element 2 * 3 + 1 = 7, so
                    // a rotation starts at float 28.
                    const float* v = &values[(cubic ? k * 3 + 1 : k) * static_cast<std::size_t>(width)];
                    if (width == 3 && channel.part == ClipPart::Translation) {
                        // The sign changes here and for rotations must match the Mirrored
                        // functions, or a clip would pull joints away from their rest pose.
                        channel.values.insert(channel.values.end(), {-v[0], v[1], v[2]});
                    } else if (width == 3) {
                        channel.values.insert(channel.values.end(), {v[0], v[1], v[2]});
                    } else {
                        // Unlike the constructor of Quat, the stored values keep the file's order,
                        // with w last.
                        channel.values.insert(channel.values.end(), {v[0], -v[1], -v[2], v[3]});
                    }
                }
                // The clip lasts as long as its longest channel. The test guards back(), which is
                // undefined on an empty vector.
                if (!channel.times.empty()) clip.duration = std::max(clip.duration, channel.times.back());
                clip.channels.push_back(std::move(channel));
            }
            clips.push_back(std::move(clip));
        }
        model.SetClips(std::move(clips));
    }

    static constexpr std::string_view kTint = "Tint", kGlow = "Glow";
    // Far more than a character or a prop needs; it bounds the walks down the node tree.
    static constexpr std::size_t kMaxNodes = 4096;
    // Far more than the game's models have (a hero has a few thousand vertices); they bound what a file makes.
    static constexpr std::size_t kMaxVertices = std::size_t{1} << 18, kMaxIndices = std::size_t{1} << 20,
                                 kMaxKeys = std::size_t{1} << 18;

    GlbParts parts_;
    const tinygltf::Model& gltf_;
    // Whether some material is "Tint": then only those parts take the renderer's colour.
    bool tintedParts_ = false;
    // Per node: its parent, or -1 for a root.
    std::vector<int> parent_;
    // Per node: its joint index in the skeleton (sorted), or -1.
    std::vector<int> jointOf_;
    // Per joint of the file's skin: its index in the skeleton.
    std::vector<int> skinToJoint_;
    // Running totals for the whole model; unlike the buffers below they are not cleared between
    // parts.
    std::size_t vertexTotal_ = 0, indexTotal_ = 0, keyTotal_ = 0;
    // From here to indices_ are the buffers of the part being gathered. The vertex arrays run in
    // parallel, one entry per vertex, except that joints_ and weights_ stay empty in a model
    // without joints.
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Color> colors_;
    std::vector<glm::u8vec2> flags_;
    std::vector<glm::u8vec4> joints_;
    std::vector<Vec4> weights_;
    std::vector<std::uint32_t> indices_;
};

// Drops image data undecoded, as nothing here uses textures. It must return true, because the
// loader treats false as a failed load.
bool KeepNoImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// A model keeps all its data inside its file: any other file it names is missing.
tinygltf::FsCallbacks NoOtherFiles() {
    // Setting these keeps the loader off the disk: a buffer kept in another file can't be found or
    // read, so the load fails.
    tinygltf::FsCallbacks fs{};
    fs.FileExists = [](const std::string&, void*) { return false; };
    fs.ExpandFilePath = [](const std::string& path, void*) { return path; };
    fs.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; };
    fs.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; };
    return fs;
}

}  // namespace

// The parsed file lives only for this call, and the builder holds references to it, so the builder
// must not outlast it either. The caller owns the model returned.
std::unique_ptr<Model> ReadGlb(const std::string& file, std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    // Both hooks have to be in place before the load, which is when the loader calls them.
    loader.SetImageLoader(&KeepNoImage, nullptr);
    loader.SetFsCallbacks(NoOtherFiles());
    tinygltf::Model gltf;
    std::string error, warning;
    const bool ok = loader.LoadBinaryFromMemory(&gltf, &error, &warning,
                                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<unsigned int>(bytes.size()), "");
    // Warnings are collected but not reported; only a failed load stops the read.
    if (!ok) {
        while (!error.empty() && error.back() == '\n') error.pop_back();
        throw ContentError(file + ": not a readable glTF binary: " + (error.empty() ? "unknown error" : error));
    }
    return ModelBuilder(file, gltf).Build();
}

}  // namespace evo
