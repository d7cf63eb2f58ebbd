/*
 * Turns the live renderers into sorted ranges of instances for one view. Build makes two passes
 * around a sort: the first culls each renderer by its bounding sphere, picks the full or coarse
 * mesh by its size on screen and records an Item; the second walks the sorted items and extends
 * the last batch while SameBatch holds. Batches keep raw pointers to meshes and palettes, so those
 * must outlive the use of the list.
 */
#include "engine/backend/gles3/draw_list.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/backend/gles3/drawn_mesh.h"
#include "engine/core/scene_object.h"

namespace evo {
namespace {

// The six planes of a view (a x + b y + c z + d >= 0 inside), from its matrix.
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
    // The matrix is indexed by column first, so a row takes one component from each column.
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // Inside the view -w <= x <= w, which gives the two planes w + x >= 0 and w - x >= 0; y and z
    // work the same way. Dividing by the normal's length below makes the result a distance that
    // SphereOutside can compare with a radius.
    std::array<Vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
    return planes;
}

bool SphereOutside(const std::array<Vec4, 6>& planes, Vec3 centre, float radius) {
    for (const Vec4& p : planes) {
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return true;
    }
    return false;
}

// A field that SameBatch compares must take part in the sort, here or, like transparent, in the
// comparison itself, or equal opaque draws could land apart and not merge.
auto OpaqueOrder(const MeshBatch& b) {
    return std::make_tuple(b.renderQueue, static_cast<int>(b.shading), b.texture.index, b.texture.generation,
                           static_cast<int>(b.blend.source), static_cast<int>(b.blend.destination),
                           b.blend.depthWrite, b.mirrored, b.palette != nullptr, b.mesh, b.palette);
}

}  // namespace

bool DrawList::SameBatch(const MeshBatch& a, const MeshBatch& b) {
    return a.mesh == b.mesh && a.shading == b.shading && a.blend == b.blend && a.texture == b.texture &&
           a.transparent == b.transparent && a.mirrored == b.mirrored && a.renderQueue == b.renderQueue &&
           a.palette == b.palette;
}

void DrawList::Build(const RenderSystem& render, const Mat4& viewProjection, Vec3 cameraPosition,
                     Vec3 cameraForward, const PoseOverrides* poses, const SkinPalettes* skins,
                     CoarseMeshes* coarse) {
    items_.clear();
    instances_.clear();
    batches_.clear();
    culled_ = 0;
    const auto planes = FrustumPlanes(viewProjection);
    // Clip w of a point, and how far a unit up the view moves clip y (the projection's scale).
    const Vec4 clipW{viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]};
    const float upScale = glm::length(Vec3(viewProjection[0][1], viewProjection[1][1], viewProjection[2][1]));

    for (const Ref<Renderer>& ref : render.Renderers()) {
        const Renderer* renderer = ref.Get();
        if (!renderer || !renderer->IsLive()) continue;
        const Mesh* mesh = DrawnMeshOf(*renderer);
        if (!mesh || mesh->Indices().empty()) continue;

        Mat4 model = renderer->GetTransform().LocalToWorld();
        if (poses) {
            if (const Mat4* change = poses->ChangeFor(renderer->Owner())) model = *change * model;
        }
        const Vec3 localCentre = (mesh->BoundsMin() + mesh->BoundsMax()) * 0.5f;
        const Vec3 centre = Vec3(model * Vec4(localCentre, 1));
        // The longest axis keeps the sphere large enough under uneven scaling: a scale of (1, 3,
        // 1) gives 3.
        const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                      glm::length(Vec3(model[2]))});
        const SkinPalettes::Skin* skin = skins ? skins->For(*renderer) : nullptr;
        // A bent body reaches past its rest bounds: a wider sphere keeps it from being culled too soon.
        const float reach = skin ? 1.5f : 1.0f;
        const float radius = glm::length(mesh->BoundsMax() - localCentre) * scale * reach;
        if (SphereOutside(planes, centre, radius)) {
            ++culled_;
            continue;
        }

        const float w = glm::dot(clipW, Vec4(centre, 1));
        // The sphere's diameter over the view's height: r * scale / w of the two units of clip y.
        const float across = w > 0 ? radius * upScale / w : 1;
        // With a radius of 0.5 and an upScale of 1.73, w = 40 gives about 0.022, under 1/40, so
        // Coarse; w = 110 gives about 0.0079, under 1/120, so Coarsest.
        if (coarse && !skin && across < kCoarseBelow) {
            mesh = &coarse->For(*mesh, across < kCoarsestBelow ? CoarseMeshes::Level::Coarsest : CoarseMeshes::Level::Coarse);
        }
        const Material* material = renderer->GetSharedMaterial().Get();
        // No material draws the default: white and lit.
        const SurfaceStyle style = material ? StyleOf(*material) : SurfaceStyle{};
        Item item;
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
        // The values are positional, so their order must follow the fields of MeshBatch.
        item.key = {mesh, style.shading, style.blend, style.texture, style.transparent, mirrored, style.renderQueue};
        if (skin) {
            item.key.palette = skin->palette.data();
            item.key.joints = skin->joints;
            item.key.large = across >= kOutlinedFrom;
        }
        item.instance = {model, style.color, style.emission};
        item.depth = glm::dot(centre - cameraPosition, cameraForward);
        items_.push_back(item);
    }

    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.key.transparent != b.key.transparent) return !a.key.transparent;
        if (!a.key.transparent) {
            const auto ka = OpaqueOrder(a.key), kb = OpaqueOrder(b.key);
            // Depth decides only between equal keys: opaque instances at depths 5 and 9 are drawn
            // 5 first, while transparent ones in the same queue are drawn 9 first.
            return ka != kb ? ka < kb : a.depth < b.depth;
        }
        if (a.key.renderQueue != b.key.renderQueue) return a.key.renderQueue < b.key.renderQueue;
        return a.depth > b.depth;
    });

    // Instances are appended in item order, which keeps each batch's range contiguous: items A, A,
    // B give A first 0, count 2 and B first 2, count 1.
    for (const Item& item : items_) {
        if (!batches_.empty() && SameBatch(batches_.back(), item.key)) {
            ++batches_.back().count;
        } else {
            MeshBatch batch = item.key;
            batch.first = static_cast<std::uint32_t>(instances_.size());
            batch.count = 1;
            batches_.push_back(batch);
        }
        instances_.push_back(item.instance);
    }
}

}  // namespace evo
