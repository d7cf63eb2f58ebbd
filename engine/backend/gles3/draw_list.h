#pragma once
// DrawList: the frame's mesh draws, culled, sorted and grouped into instanced
// batches. Opaque draws come first, ordered by render queue and then by what a
// batch shares (shading, texture, blend, mesh) so that equal ones merge;
// transparent draws follow by render queue, back to front, merging only
// neighbours that share everything. Within an opaque batch the instances run
// front to back, so that the depth test spares the pixels behind. Each
// renderer's first material slot is drawn. A skinned model is a batch of its
// own, with its joint palette. A detailed rigid mesh that is small on screen is
// drawn from its coarse copy (see CoarseMeshes). Built on the CPU from the
// render model; the vectors are reused, so a steady frame allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/backend/gles3/coarse_meshes.h"
#include "engine/backend/gles3/pose_overrides.h"
#include "engine/backend/gles3/skin_palettes.h"
#include "engine/backend/gles3/surface_style.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"

namespace evo {

// One drawn copy of a mesh, as the instanced shader reads it.
struct MeshInstance {
    Mat4 model;
    Color color;
    Color emission;
};

// Instances [first, first + count) drawn with one call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    Shading shading = Shading::Lit;
    BlendState blend;
    ObjectHandle texture;
    bool transparent = false;
    // Drawn through a mirroring transform (negative determinant): its faces turn the other way.
    bool mirrored = false;
    int renderQueue = 0;
    // The joint matrices of a skinned model (none otherwise) and how many of them it uses.
    const Mat4* palette = nullptr;
    std::uint32_t joints = 0;
    // A skinned model large enough on screen for its outline to read (see kOutlinedFrom).
    bool large = false;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

class DrawList {
public:
    // Collects the live mesh renderers of `render` seen by a view of `viewProjection`
    // from `cameraPosition` looking along `cameraForward`; `poses` moves posed limbs,
    // `skins` holds the palettes of skinned models, `coarse` the coarse copies of
    // meshes (all may be null: none is drawn coarse).
    void Build(const RenderSystem& render, const Mat4& viewProjection, Vec3 cameraPosition, Vec3 cameraForward,
               const PoseOverrides* poses, const SkinPalettes* skins = nullptr, CoarseMeshes* coarse = nullptr);

    // A mesh whose bounding sphere is less across than these shares of the view's height is
    // drawn coarse, and coarsest.
    static constexpr float kCoarseBelow = 1.0f / 40, kCoarsestBelow = 1.0f / 120;
    // A skinned model at least this share of the view's height across is large: smaller, a
    // character far down the track, its outline would be a dark blot.
    static constexpr float kOutlinedFrom = 1.0f / 40;

    const std::vector<MeshInstance>& Instances() const { return instances_; }
    const std::vector<MeshBatch>& Batches() const { return batches_; }
    // Renderers left out because they were outside the view.
    std::size_t Culled() const { return culled_; }

private:
    struct Item {
        MeshBatch key;
        MeshInstance instance;
        float depth;
    };
    static bool SameBatch(const MeshBatch& a, const MeshBatch& b);

    std::vector<Item> items_;
    std::vector<MeshInstance> instances_;
    std::vector<MeshBatch> batches_;
    std::size_t culled_ = 0;
};

}  // namespace evo
