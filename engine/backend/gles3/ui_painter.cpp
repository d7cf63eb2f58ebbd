/*
 * Walks a canvas's object tree twice: first to gather the tints that live widgets put on their
 * target images, then to paint. The painting pass hands each object's frame down to its children
 * and appends quads through a shared plane map. The current clip is shared state as well: an
 * object may narrow it for its children and puts it back before returning, so siblings don't
 * affect each other.
 */
#include "engine/backend/gles3/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_graphic.h"

namespace evo {
namespace {

constexpr float kPi = 3.14159265359f;

// The point where a ray from the centre of `r` at `angle` radians leaves it.
Vec2 EdgePoint(const Rect& r, float angle) {
    const Vec2 half = r.size * 0.5f;
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    // Distances along the ray to the vertical and horizontal sides; the nearer one is where it
    // leaves. A ray almost parallel to a pair of sides gets a huge distance, so the other pair
    // decides. For a 4 by 2 rectangle at angle 0, tx is 2 and the point is the middle of the right
    // side.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return r.Center() + dir * std::min(tx, ty);
}

}  // namespace

void UiPainter::Paint(const Canvas& canvas, Vec2 screen, QuadBatch& out) {
    const SceneObject& root = canvas.Owner();
    // Clears the world matrix a previous canvas may have left, so screen-space quads stay in
    // pixels.
    map_ = {};
    if (!canvas.IsScreenSpace()) map_.world = &root.GetTransform().LocalToWorld();
    tints_.clear();
    // Must finish before painting starts, since a target image can be painted earlier than the
    // widget that tints it.
    CollectTints(root);
    PaintObject(root, canvas.RootFrame(root.GetComponent<RectTransform>(), screen), out);
}

void UiPainter::CollectTints(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->IsLive() && s->TargetGraphic()) {
            tints_.push_back({s->TargetGraphic(), s->Tint()});
        }
    }
    for (const SceneObject* child : object.Children()) CollectTints(*child);
}

void UiPainter::PaintObject(const SceneObject& object, const UiFrame& frame, QuadBatch& out) {
    if (!object.ActiveInHierarchy()) return;
    // An object without a rect transform paints nothing itself, but its children are still visited
    // with the frame it was given.
    if (object.GetComponent<RectTransform>()) {
        const Rect bounds = frame.Bounds();
        for (const auto& c : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (!graphic || !graphic->IsLive()) continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                PaintImage(*image, bounds, out);
            } else if (const auto* text = dynamic_cast<const TextGraphic*>(graphic)) {
                if (text->GetText().empty()) continue;
                // Laid out in the element's own units, so a scale tween redraws it without laying it out again.
                const TextLines& lines = text->Lines(atlas_.Metrics(), frame.local.size);
                // Only the vertical scale sizes the glyphs, so uneven scaling moves the text
                // within its bounds but doesn't stretch it. The absolute value keeps a flipped
                // element's font size positive.
                TextLayout::Draw(atlas_, lines, std::abs(frame.scale.y), text->Alignment(), text->GetColor(), bounds, map_, out);
            }
        }
    }
    // A world-space panel is drawn whole: its quads are in the world, not in screen pixels.
    const std::optional<Rect> outer = clip_;
    // Set after the object's own graphics, so a mask cuts its children and not itself. Nested
    // masks intersect: 0 to 100 outside and 50 to 150 inside leave 50 to 100.
    if (!map_.world && ClipsChildren(object)) {
        clip_ = outer ? Intersection(frame.Bounds(), *outer) : frame.Bounds();
        out.SetClip(clip_);
    }
    for (const SceneObject* child : object.Children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        PaintObject(*child, rect ? rect->ChildFrame(frame) : frame, out);
    }
    // Later siblings need the outer clip back; the batch is told only if it changed.
    if (clip_ != outer) {
        clip_ = outer;
        out.SetClip(outer);
    }
}

void UiPainter::PaintImage(const Image& image, const Rect& bounds, QuadBatch& out) {
    Color color = image.GetColor();
    for (const Tint& t : tints_) {
        // An image targeted by several widgets takes the product of all their tints.
        if (t.image == &image) color = Multiply(color, t.tint);
    }
    if (color.a <= 0) return;
    ObjectHandle texture;
    // With no usable texture both uv corners stay on the same white point, so the quad shows the
    // plain colour.
    Vec2 uvMin = atlas_.WhiteUv(), uvMax = atlas_.WhiteUv();
    if (const Sprite* sprite = image.GetSprite().Get()) {
        if (const Texture* picture = sprite->GetTexture().Get(); picture && picture->Width() > 0) {
            const Vec2 size{float(picture->Width()), float(picture->Height())};
            Rect area = sprite->Area();
            // An empty sprite area means the whole picture. An area at (64, 0) of size 64 by 64 in
            // a 256 by 128 texture gives uvs from (0.25, 0) to (0.5, 0.5).
            if (area.size.x <= 0 || area.size.y <= 0) area = {{0, 0}, size};
            texture = picture->Handle();
            uvMin = area.min / size;
            uvMax = area.Max() / size;
        }
    }
    if (image.Type() != ImageType::Filled) {
        AddRect(bounds, uvMin, uvMax, color, texture, out);
        return;
    }
    const float fill = image.FillAmount();
    if (fill <= 0) return;
    Rect part = bounds;
    Vec2 partUvMax = uvMax;
    switch (image.GetFillMethod()) {
        case FillMethod::Horizontal:
            part.size.x *= fill;
            // The uv range shrinks with the rectangle, so the picture is cropped rather than
            // squeezed: 0.2 to 0.6 at half fill ends at 0.4.
            partUvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
            break;
        case FillMethod::Vertical:
            part.size.y *= fill;
            partUvMax.y = uvMin.y + (uvMax.y - uvMin.y) * fill;
            break;
        case FillMethod::Radial360:
            AddRadial(bounds, fill, uvMin, uvMax, color, texture, out);
            return;
    }
    AddRect(part, uvMin, partUvMax, color, texture, out);
}

void UiPainter::AddRect(const Rect& r, Vec2 uvMin, Vec2 uvMax, const Color& color, ObjectHandle texture,
                        QuadBatch& out) const {
    const Vec2 hi = r.Max();
    out.AddQuad({QuadVertex{map_(r.min), uvMin, color}, QuadVertex{map_({r.min.x, hi.y}), {uvMin.x, uvMax.y}, color},
                 QuadVertex{map_(hi), uvMax, color}, QuadVertex{map_({hi.x, r.min.y}), {uvMax.x, uvMin.y}, color}},
                texture, kAlphaBlend);
}

void UiPainter::AddRadial(const Rect& r, float fill, Vec2 uvMin, Vec2 uvMax, const Color& color, ObjectHandle texture,
                          QuadBatch& out) const {
    // uvOf divides by the size, so an empty rectangle has to leave here.
    if (r.size.x <= 0 || r.size.y <= 0) return;
    const auto uvOf = [&](Vec2 p) { return uvMin + (p - r.min) / r.size * (uvMax - uvMin); };
    const auto vertex = [&](Vec2 p) { return QuadVertex{map_(p), uvOf(p), color}; };
    // Clockwise from the bottom: the angle falls from -90 degrees. Break at each
    // corner so that every triangle lies inside the rectangle.
    const float start = -kPi / 2;
    const float end = start - 2 * kPi * fill;
    const float corner = std::atan2(r.size.y, r.size.x);
    // In the order the sweep meets them: bottom left, top left, top right, bottom right. For a
    // square these are -135, -225, -315 and -405 degrees.
    const float corners[] = {-kPi + corner, -kPi - corner, -2 * kPi + corner, -2 * kPi - corner};
    float from = start;
    const QuadVertex centre = vertex(r.Center());
    for (float stop : corners) {
        if (stop >= from) continue;
        // Stops at the fill's end if that comes before the corner. Half fill of a square ends at
        // -270, giving triangles to -135, -225 and -270.
        const float to = std::max(stop, end);
        out.AddTriangle(centre, vertex(EdgePoint(r, from)), vertex(EdgePoint(r, to)), texture, kAlphaBlend);
        from = to;
        if (from <= end) return;
    }
    // The stretch from the bottom right corner back towards the bottom centre, reached on a square
    // when fill exceeds 0.875.
    if (from > end) out.AddTriangle(centre, vertex(EdgePoint(r, from)), vertex(EdgePoint(r, end)), texture, kAlphaBlend);
}

}  // namespace evo
