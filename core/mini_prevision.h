#pragma once
// MiniPrevision: one small icon of an upcoming hero on the unlock panel.

#include "core/qz_behaviour.h"
#include "engine/core/color.h"

namespace evo {

class Image;
class Sprite;

class MiniPrevision : public QZBehaviour {
    EVO_TYPE(MiniPrevision)

public:
    // Set by SetUpMiniPrevision, cleared by Reset.
    bool activated = false;
    // Tinted background and icon.
    Ref<Image> toColor;
    Ref<Image> icon;

    // Shows `sprite` tinted by `color`.
    void SetUpMiniPrevision(const Color& color, Ref<Sprite> sprite);
    // Clears activated.
    void Reset();

    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
