#pragma once
// Image: a sprite (or a plain rectangle of its colour when it has none) drawn in
// its rect transform. A filled image draws only the part given by its fill
// amount, which always stays within 0..1: progress and power bars live in it.

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace evo {

enum class ImageType { Simple, Filled };
// Which way a filled image grows.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
    EVO_TYPE(Image)

public:
    Ref<Sprite> GetSprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite) { sprite_ = sprite; }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // In 0..1; authored values outside it read clamped too.
    float FillAmount() const;
    // Below 0 gives 0 and above 1 exactly 1, so "full" can be tested with ==.
    void SetFillAmount(float amount);

    void Reflect(Reflector& r) override;

private:
    Ref<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
};

}  // namespace evo

EVO_ENUM_NAMES(evo::ImageType, "Simple", "Filled");
EVO_ENUM_NAMES(evo::FillMethod, "Horizontal", "Vertical", "Radial360");
