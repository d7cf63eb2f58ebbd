#pragma once
// Canvas: the root of a UI tree. A screen-space canvas lays its tree out at the
// reference size (1248 x 2688, portrait) scaled to the screen, and is drawn over
// the 3D view; a world-space canvas is a flat panel placed by its transform in
// the 3D scene (badges, floating texts), one canvas unit being one unit of its
// transform. Only screen-space canvases take pointer events.
//
// Scaling blends matching the width and matching the height: the scale is
// (w / refW)^(1 - m) * (h / refH)^m for m = MatchWidthOrHeight, so 0 keeps the
// reference width across the screen, 1 the reference height, and the default
// 0.5 splits the difference on screens of another shape. A canvas inside another
// canvas is laid out as part of the outer one.

#include "engine/core/component.h"
#include "engine/ui/ui_frame.h"

namespace evo {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Behaviour {
    EVO_TYPE(Canvas)

public:
    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    bool IsScreenSpace() const { return renderMode_ == CanvasRenderMode::ScreenSpaceOverlay; }
    // Among screen-space canvases, a higher order is drawn later, on top.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    // The layout size the tree is authored for, in canvas units.
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 size) { referenceResolution_ = size; }
    // 0 matches the width, 1 the height, in between a blend.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // Screen pixels per canvas unit for a screen of `screen` pixels (1 for a
    // world-space canvas, and for a size or reference that is not positive).
    float ScaleFactor(Vec2 screen) const;
    // The frame of this canvas's root, whose rect transform is `root` (may be null).
    UiFrame RootFrame(const RectTransform* root, Vec2 screen) const;
    // Whether this is the outermost canvas above its object.
    bool IsRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    int sortOrder_ = 0;
    Vec2 referenceResolution_{1248, 2688};
    float match_ = 0.5f;
};

}  // namespace evo

EVO_ENUM_NAMES(evo::CanvasRenderMode, "ScreenSpaceOverlay", "WorldSpace");
