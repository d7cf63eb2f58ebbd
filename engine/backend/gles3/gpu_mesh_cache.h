#pragma once
// GpuMeshCache: the GPU buffers of each mesh, uploaded on first draw and kept
// until the mesh is freed (or its geometry replaced). Each mesh has a vertex
// array whose per-instance attributes read the shared instance buffer.

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/mesh.h"

namespace evo {

class GpuMeshCache {
public:
    // The interleaved vertex layout: position, normal, uv (floats), then colour,
    // skin joints, skin weights and flags (four bytes each).
    static constexpr GLsizei kVertexStride = 8 * sizeof(float) + 16;

    // Where the shaders read the per-vertex colour and skin (after the instance attributes, 3 to 8).
    static constexpr GLuint kColourAttribute = 9, kJointsAttribute = 10, kWeightsAttribute = 11, kFlagsAttribute = 12;

    explicit GpuMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Binds the vertex array of `mesh` (uploading it when new or changed), its
    // instance attributes reading from byte `instanceOffset` of the instance buffer;
    // returns its index count.
    GLsizei Bind(const Mesh& mesh, std::size_t instanceOffset);
    // Frees the buffers of meshes that no longer exist.
    void FreeDead();
    // Meshes on the GPU.
    std::size_t Size() const { return entries_.size(); }
    // Uploads so far (a mesh drawn every frame is uploaded once).
    std::uint64_t Uploads() const { return uploads_; }

private:
    struct Entry {
        ObjectHandle mesh;
        const void* data = nullptr;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
    };
    void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);

    GLuint instanceBuffer_;
    std::vector<Entry> entries_;
    std::vector<unsigned char> scratch_;
    std::uint64_t uploads_ = 0;
};

}  // namespace evo
