#pragma once
// SpriteRenderer: a flat picture in the world (a portal's logo), tinted by a colour.

#include "engine/render/renderer.h"

namespace evo {

class SpriteRenderer : public Renderer {
    EVO_TYPE(SpriteRenderer)

public:
    // The picture: a sprite or texture asset the backend can draw.
    Ref<Asset> Sprite() const { return sprite_; }
    void SetSprite(Ref<Asset> sprite) { sprite_ = sprite; }
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    // Draw order among sprites: higher is drawn later, on top.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void Reflect(Reflector& r) override;

private:
    Ref<Asset> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace evo
