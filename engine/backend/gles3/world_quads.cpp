/*
 * Turns the live sprite, line and particle renderers of a scene into tinted quads appended to one
 * batch. Build walks the renderer list twice: sprites are gathered, sorted and added first, so
 * they land in the batch ahead of the lines and particles, which follow in list order. Each helper
 * takes tint and blend from LookOf, works out world-space corners on the CPU and adds four
 * vertices per quad. The sprite list is scratch space refilled by every Build, and its raw
 * pointers are not meant to be used after it.
 */
#include "engine/backend/gles3/world_quads.h"

#include <algorithm>

#include "engine/backend/gles3/surface_style.h"
#include "engine/content/texture.h"
#include "engine/core/scene_object.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/ui/sprite.h"

namespace evo {
namespace {


// What a quad renderer's material gives: tint, texture and blend.
struct QuadLook {
    Color tint = Color::White();
    ObjectHandle texture;
    BlendState blend = kAlphaBlend;
};

// A renderer without a material still draws, with the defaults of QuadLook. When a material has
// both colour properties, the style's colour wins over "_TintColor".
QuadLook LookOf(const Renderer& renderer) {
    QuadLook look;
    const Material* material = renderer.GetSharedMaterial().Get();
    if (!material) return look;
    const SurfaceStyle style = StyleOf(*material);
    look.tint = style.color;
    // Particle shaders often name their colour "_TintColor".
    if (!material->HasProperty(kColorProperty) && material->HasProperty("_TintColor")) {
        look.tint = material->GetColor("_TintColor");
    }
    look.texture = style.texture;
    // A style that does not blend leaves kAlphaBlend in place, so soft edges still fade out.
    if (style.blend.Blends()) look.blend = {style.blend.source, style.blend.destination, false};
    return look;
}

}  // namespace

void WorldQuads::Build(const RenderSystem& render, const ViewFrame& view, QuadBatch& out) {
    // clear() keeps the capacity, so the list stops allocating once it has held the largest number
    // of sprites.
    sprites_.clear();
    for (const Ref<Renderer>& ref : render.Renderers()) {
        const Renderer* r = ref.Get();
        if (!r || !r->IsLive()) continue;
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(r)) sprites_.push_back(sprite);
    }
    // Insertion sort: stable, and it never allocates.
    for (std::size_t i = 1; i < sprites_.size(); ++i) {
        // The strict comparison leaves equal orders in list order: 2, 0, 2, 1 becomes 0, 1, 2, 2
        // with the first 2 still ahead of the second.
        for (std::size_t k = i; k > 0 && sprites_[k]->SortingOrder() < sprites_[k - 1]->SortingOrder(); --k) {
            std::swap(sprites_[k], sprites_[k - 1]);
        }
    }
    for (const SpriteRenderer* sprite : sprites_) AddSprite(*sprite, out);

    for (const Ref<Renderer>& ref : render.Renderers()) {
        const Renderer* r = ref.Get();
        if (!r || !r->IsLive()) continue;
        if (auto* line = dynamic_cast<const LineRenderer*>(r)) {
            AddLine(*line, view, out);
        } else if (dynamic_cast<const ParticleSystemRenderer*>(r)) {
            // The renderer only supplies the look; the particles come from a ParticleSystem on the
            // same object, and without one nothing is drawn.
            if (auto* system = r->Owner().GetComponent<ParticleSystem>()) AddParticles(*system, *r, view, out);
        }
    }
}

void WorldQuads::AddParticles(ParticleSystem& system, const Renderer& renderer, const ViewFrame& view,
                              QuadBatch& out) {
    if (system.ParticleCount() == 0) return;
    const QuadLook look = LookOf(renderer);
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (look.texture.IsNone()) {
        uvMin = atlas_.DotUvMin();
        uvMax = atlas_.DotUvMax();
    }
    const bool local = system.Main().simulationSpace == ParticleSimulationSpace::Local;
    const Mat4& toWorld = system.GetTransform().LocalToWorld();
    for (const Particle& p : system.Particles()) {
        // Only local particles go through the object's matrix; the others are already in world
        // space.
        const Vec3 centre = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
        // The size is the full edge, so a particle of size 2 reaches 1 to each side. The object's
        // scale moves local centres but does not enlarge the quads.
        const Vec3 r = view.right * (p.size * 0.5f);
        const Vec3 u = view.up * (p.size * 0.5f);
        const Color c = Multiply(p.color, look.tint);
        out.AddQuad({QuadVertex{centre - r - u, uvMin, c}, QuadVertex{centre - r + u, {uvMin.x, uvMax.y}, c},
                     QuadVertex{centre + r + u, uvMax, c}, QuadVertex{centre + r - u, {uvMax.x, uvMin.y}, c}},
                    look.texture, look.blend);
    }
}

void WorldQuads::AddLine(const LineRenderer& line, const ViewFrame& view, QuadBatch& out) {
    const std::vector<Vec3>& points = line.Positions();
    const std::size_t n = points.size();
    // This also protects the arithmetic below: with no points, n - 1 would wrap to a huge unsigned
    // count and i % n would divide by zero.
    if (n < 2) return;
    const QuadLook look = LookOf(line);
    const Vec2 white = atlas_.WhiteUv();
    const Mat4& toWorld = line.GetTransform().LocalToWorld();
    const auto world = [&](std::size_t i) {
        const Vec3& p = points[i % n];
        return line.UseWorldSpace() ? p : Vec3(toWorld * Vec4(p, 1));
    };
    // Four points give three segments, or four when looped; the last then runs from point 3 back
    // to point 0, because world() wraps its index.
    const std::size_t segments = line.Loop() ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec3 a = world(i), b = world(i + 1);
        // Fractions count segments, not distance, so short and long segments take equal shares of
        // the width and colour change.
        const float ta = float(i) / float(segments), tb = float(i + 1) / float(segments);
        const Vec3 along = b - a;
        Vec3 side = glm::cross(along, view.forward);
        // A segment of no length, or one pointing straight along the view, has no usable cross
        // product, and normalizing it would give NaN.
        if (glm::length(side) < 1e-6f) side = view.right;
        side = glm::normalize(side);
        const Vec3 sa = side * (Lerp(line.StartWidth(), line.EndWidth(), ta) * 0.5f);
        const Vec3 sb = side * (Lerp(line.StartWidth(), line.EndWidth(), tb) * 0.5f);
        const Color ca = Multiply(Color::Lerp(line.StartColor(), line.EndColor(), ta), look.tint);
        const Color cb = Multiply(Color::Lerp(line.StartColor(), line.EndColor(), tb), look.tint);
        // With a texture, u runs along the line and v across it from 0 to 1; without one, all four
        // corners sample the same white spot.
        const Vec2 uvA = look.texture.IsNone() ? white : Vec2{ta, 0};
        const Vec2 uvB = look.texture.IsNone() ? white : Vec2{tb, 1};
        out.AddQuad({QuadVertex{a - sa, uvA, ca}, QuadVertex{a + sa, {uvA.x, uvB.y}, ca},
                     QuadVertex{b + sb, {uvB.x, uvB.y}, cb}, QuadVertex{b - sb, {uvB.x, uvA.y}, cb}},
                    look.texture, look.blend);
    }
}

// The renderer may hold a Sprite or a bare Texture, which is drawn whole around its middle. A null
// asset fails both casts and draws nothing.
void WorldQuads::AddSprite(const SpriteRenderer& renderer, QuadBatch& out) {
    const Asset* asset = renderer.Sprite().Get();
    const Texture* picture = nullptr;
    Rect area;
    Vec2 pivot{0.5f, 0.5f};
    if (const auto* sprite = dynamic_cast<const Sprite*>(asset)) {
        picture = sprite->GetTexture().Get();
        area = sprite->Area();
        pivot = sprite->Pivot();
    } else {
        picture = dynamic_cast<const Texture*>(asset);
    }
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
    const Vec2 size{float(picture->Width()), float(picture->Height())};
    if (area.size.x <= 0 || area.size.y <= 0) area = {{0, 0}, size};
    Vec2 uvMin = area.min / size, uvMax = area.Max() / size;
    // Flipping swaps texture coordinates only, so the quad keeps its place around the pivot.
    if (renderer.FlipX()) std::swap(uvMin.x, uvMax.x);
    if (renderer.FlipY()) std::swap(uvMin.y, uvMax.y);
    const QuadLook look = LookOf(renderer);
    const Color c = Multiply(renderer.GetColor(), look.tint);
    // An area of 200 x 100 pixels with pivot (0.5, 0) spans from (-1, 0) to (1, 1) in the object's
    // units.
    const Vec2 lo = -pivot * area.size / kSpritePixelsPerUnit;
    const Vec2 hi = lo + area.size / kSpritePixelsPerUnit;
    const Mat4& m = renderer.GetTransform().LocalToWorld();
    const auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    // The texture is the sprite's own picture; the material adds only its tint and blend here.
    out.AddQuad({QuadVertex{at(lo.x, lo.y), uvMin, c}, QuadVertex{at(lo.x, hi.y), {uvMin.x, uvMax.y}, c},
                 QuadVertex{at(hi.x, hi.y), uvMax, c}, QuadVertex{at(hi.x, lo.y), {uvMax.x, uvMin.y}, c}},
                picture->Handle(), look.blend);
}

}  // namespace evo
