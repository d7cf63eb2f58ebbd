#include "engine/backend/gles3/blob_shadows.h"

#include <algorithm>

#include "engine/backend/gles3/drawn_mesh.h"
#include "engine/core/scene_object.h"

namespace evo {
namespace {

// How far up from a drawn mesh a character's animator may sit.
constexpr int kCharacterDepth = 4;
// Lifted off the ground so the track does not hide it.
constexpr float kLift = 0.03f;

}  // namespace

void BlobShadows::Build(const AnimatorSystem& animators, const RenderSystem& render, QuadBatch& out) {
    footprints_.clear();
    for (const Ref<Animator>& ref : animators.Animators()) {
        const Animator* animator = ref.Get();
        if (animator && animator->IsLive()) footprints_.push_back({&animator->Owner(), 0});
    }
    if (footprints_.empty()) return;
    // Each drawn mesh widens the footprint of the character it belongs to.
    for (const Ref<Renderer>& ref : render.Renderers()) {
        const Renderer* renderer = ref.Get();
        if (!renderer || !renderer->IsLive()) continue;
        const Mesh* mesh = DrawnMeshOf(*renderer);
        if (!mesh || mesh->Indices().empty()) continue;
        const SceneObject* above = &renderer->Owner();
        for (int depth = 0; above && depth <= kCharacterDepth; ++depth, above = above->Parent()) {
            const auto at = std::find_if(footprints_.begin(), footprints_.end(),
                                         [above](const Footprint& f) { return f.character == above; });
            if (at == footprints_.end()) continue;
            const Mat4& toWorld = renderer->GetTransform().LocalToWorld();
            const Vec3 centre = at->character->GetTransform().Position();
            for (const Vec3 corner : {mesh->BoundsMin(), mesh->BoundsMax(), Vec3(mesh->BoundsMin().x, 0, mesh->BoundsMax().z),
                                      Vec3(mesh->BoundsMax().x, 0, mesh->BoundsMin().z)}) {
                const Vec3 world = Vec3(toWorld * Vec4(corner.x, 0, corner.z, 1));
                at->radius = std::max(at->radius, glm::length(Vec2(world.x - centre.x, world.z - centre.z)));
            }
            break;
        }
    }
    const Vec2 uvMin = atlas_.DotUvMin(), uvMax = atlas_.DotUvMax();
    const Color shade{0, 0, 0, kOpacity};
    for (const Footprint& f : footprints_) {
        if (f.radius <= 0) continue;
        // The corners of the mesh boxes overreach a rounded body: the disc is a little smaller.
        const float r = f.radius * 0.8f;
        const Vec3 c = f.character->GetTransform().Position() + Vec3(0, kLift, 0);
        out.AddQuad({QuadVertex{c + Vec3(-r, 0, -r), uvMin, shade}, QuadVertex{c + Vec3(-r, 0, r), {uvMin.x, uvMax.y}, shade},
                     QuadVertex{c + Vec3(r, 0, r), uvMax, shade}, QuadVertex{c + Vec3(r, 0, -r), {uvMax.x, uvMin.y}, shade}},
                    {}, kAlphaBlend);
    }
}

}  // namespace evo
