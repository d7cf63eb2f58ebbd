/*
 * Keeps a vertex array, a vertex buffer and an index buffer on the GPU for each mesh drawn. Bind
 * finds the entry by mesh handle, sends new or changed geometry through Upload, then aims the
 * instance attributes at the batch's place in the shared instance buffer. The vertex layout is
 * recorded once per upload, the instance pointers again on each bind. FreeDead drops entries whose
 * mesh the registry no longer resolves. The GL context must be current for all of this, the
 * destructor included.
 */
#include "engine/backend/gles3/gpu_mesh_cache.h"

#include <algorithm>
#include <cstring>

#include "engine/backend/gles3/draw_list.h"

namespace evo {

GpuMeshCache::~GpuMeshCache() {
    for (Entry& e : entries_) Release(e);
}

// GL ignores the name 0, so an entry that was never uploaded can be released too. The names are
// not reset here, so the caller must drop the entry afterwards.
void GpuMeshCache::Release(Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
}

void GpuMeshCache::FreeDead() {
    // The predicate also frees the GL names, right before erase_if drops the entry, so each name
    // is deleted once.
    std::erase_if(entries_, [](Entry& e) {
        if (ObjectRegistry::Get().Resolve(e.mesh)) return false;
        Release(e);
        return true;
    });
}

void GpuMeshCache::Upload(const Mesh& mesh, Entry& e) {
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& uv = mesh.Uvs();
    const auto& colours = mesh.Colors();
    const auto& joints = mesh.Joints();
    const auto& weights = mesh.Weights();
    const auto& flags = mesh.Flags();
    // Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps the cast within 0
    // to 255.
    const auto byte = [](float x) { return static_cast<unsigned char>(std::clamp(x, 0.0f, 1.0f) * 255 + 0.5f); };
    scratch_.resize(v.size() * kVertexStride);
    // The positions set the vertex count. Where another array is shorter, its missing elements get
    // a default, so each vertex is filled completely.
    for (std::size_t i = 0; i < v.size(); ++i) {
        unsigned char* out = &scratch_[i * kVertexStride];
        const Vec3 normal = i < n.size() ? n[i] : Vec3{0, 1, 0};
        const Vec2 tex = i < uv.size() ? uv[i] : Vec2{0, 0};
        const float floats[8] = {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z, tex.x, tex.y};
        std::memcpy(out, floats, sizeof(floats));
        const Color c = i < colours.size() ? colours[i] : Color::White();
        const unsigned char colour[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        std::memcpy(out + 32, colour, 4);
        const glm::u8vec4 j = i < joints.size() ? joints[i] : glm::u8vec4(0);
        const unsigned char joint[4] = {j.x, j.y, j.z, j.w};
        std::memcpy(out + 36, joint, 4);
        // Without weights the vertex follows its first joint at full weight, so the weights still
        // add up to one.
        const Vec4 w = i < weights.size() ? weights[i] : Vec4(1, 0, 0, 0);
        const unsigned char weight[4] = {byte(w.x), byte(w.y), byte(w.z), byte(w.w)};
        std::memcpy(out + 40, weight, 4);
        const glm::u8vec2 f = i < flags.size() ? flags[i] : glm::u8vec2(0);
        // The two zero bytes pad the flags to four, which makes the vertex 32 + 16 = 48 bytes, the
        // stride.
        const unsigned char flag[4] = {f.x, f.y, 0, 0};
        std::memcpy(out + 44, flag, 4);
    }
    // A mesh uploaded again keeps its GL names; only the storage behind them is replaced.
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size()), scratch_.data(), GL_STATIC_DRAW);
    // The index buffer binding belongs to the vertex array, so it must be made while that array is
    // bound. Bind then restores both at once.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kVertexStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kVertexStride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kVertexStride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(kColourAttribute);
    glVertexAttribPointer(kColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, kVertexStride,
                          reinterpret_cast<const void*>(8 * sizeof(float)));
    glEnableVertexAttribArray(kJointsAttribute);
    // The integer form keeps joint numbers whole in the shader; the colour and weight bytes are
    // scaled to 0..1 instead.
    glVertexAttribIPointer(kJointsAttribute, 4, GL_UNSIGNED_BYTE, kVertexStride,
                           reinterpret_cast<const void*>(8 * sizeof(float) + 4));
    glEnableVertexAttribArray(kWeightsAttribute);
    glVertexAttribPointer(kWeightsAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, kVertexStride,
                          reinterpret_cast<const void*>(8 * sizeof(float) + 8));
    glEnableVertexAttribArray(kFlagsAttribute);
    // Not normalized: a flag byte of 3 reaches the shader as 3.0.
    glVertexAttribPointer(kFlagsAttribute, 4, GL_UNSIGNED_BYTE, GL_FALSE, kVertexStride,
                          reinterpret_cast<const void*>(8 * sizeof(float) + 12));
    // Attributes 3 to 8 advance once per instance. Their pointers are left to Bind, because the
    // offset differs from call to call.
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    // Bind compares these values with the mesh to decide whether to upload again.
    e.mesh = mesh.Handle();
    e.data = v.data();
    e.vertexCount = v.size();
    e.indexCount = mesh.Indices().size();
    ++uploads_;
}

GLsizei GpuMeshCache::Bind(const Mesh& mesh, std::size_t instanceOffset) {
    Entry* entry = nullptr;
    for (Entry& e : entries_) {
        if (e.mesh == mesh.Handle()) entry = &e;
    }
    // A new entry has null data and zero counts, so a mesh with vertices differs from it and is
    // uploaded below.
    if (!entry) entry = &entries_.emplace_back();
    if (entry->data != mesh.Vertices().data() || entry->vertexCount != mesh.Vertices().size() ||
        entry->indexCount != mesh.Indices().size()) {
        Upload(mesh, *entry);
    }
    glBindVertexArray(entry->vao);
    // Must come after Upload, which leaves the mesh's own vertex buffer bound here; the pointers
    // below capture whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    constexpr GLsizei stride = sizeof(MeshInstance);
    // An instance is read as six Vec4, 16 bytes apart. With an instanceOffset of 192, attribute 5
    // starts at 192 + 2 * 16 = 224. GLES 3.0 draws take no base instance, so the offset goes into
    // the pointers.
    for (GLuint i = 0; i < 6; ++i) {
        const std::size_t offset = instanceOffset + i * sizeof(Vec4);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    }
    return static_cast<GLsizei>(entry->indexCount);
}

}  // namespace evo
