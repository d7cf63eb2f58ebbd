#include "engine/backend/gles3/gpu_mesh_cache.h"

#include "engine/backend/gles3/draw_list.h"

namespace evo {

GpuMeshCache::~GpuMeshCache() {
    for (Entry& e : entries_) Release(e);
}

void GpuMeshCache::Release(Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
}

void GpuMeshCache::FreeDead() {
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
    scratch_.resize(v.size() * 8);
    for (std::size_t i = 0; i < v.size(); ++i) {
        float* out = &scratch_[i * 8];
        const Vec3 normal = i < n.size() ? n[i] : Vec3{0, 1, 0};
        const Vec2 tex = i < uv.size() ? uv[i] : Vec2{0, 0};
        out[0] = v[i].x, out[1] = v[i].y, out[2] = v[i].z;
        out[3] = normal.x, out[4] = normal.y, out[5] = normal.z;
        out[6] = tex.x, out[7] = tex.y;
    }
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kVertexStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kVertexStride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kVertexStride, reinterpret_cast<const void*>(6 * sizeof(float)));
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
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
    if (!entry) entry = &entries_.emplace_back();
    if (entry->data != mesh.Vertices().data() || entry->vertexCount != mesh.Vertices().size() ||
        entry->indexCount != mesh.Indices().size()) {
        Upload(mesh, *entry);
    }
    glBindVertexArray(entry->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    constexpr GLsizei stride = sizeof(MeshInstance);
    for (GLuint i = 0; i < 6; ++i) {
        const std::size_t offset = instanceOffset + i * sizeof(Vec4);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    }
    return static_cast<GLsizei>(entry->indexCount);
}

}  // namespace evo
