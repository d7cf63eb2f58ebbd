#pragma once
// Sprite: a picture cut from a texture (an area in texture pixels and a pivot),
// loaded from JSON content like other assets.

#include "engine/content/texture.h"
#include "engine/core/asset.h"
#include "engine/ui/rect.h"

namespace evo {

class Sprite : public Asset {
    EVO_TYPE(Sprite)

public:
    Ref<Texture> GetTexture() const { return texture_; }
    void SetTexture(Ref<Texture> texture) { texture_ = texture; }
    // The area of the texture, in pixels from its lower-left corner.
    Rect Area() const { return area_; }
    void SetArea(const Rect& area) { area_ = area; }
    // The pivot, relative to the area (0.5, 0.5 is its centre).
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    void Reflect(Reflector& r) override;

private:
    Ref<Texture> texture_;
    Rect area_;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace evo
