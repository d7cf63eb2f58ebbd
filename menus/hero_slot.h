#pragma once
// HeroSlot: one hero kind on the heroes screen. It only ever moves from its
// authored look to the owned look, matching the stored data (heroes are never
// taken away).

#include "core/qz_behaviour.h"
#include "core/shared_types.h"

namespace evo {

class Image;
class TextLabel;

class HeroSlot : public QZBehaviour {
    EVO_TYPE(HeroSlot)

public:
    // A placeholder that never shows as owned.
    bool isFake = false;
    // The hero kind the slot stands for.
    HeroType heroType = HeroType::HeroGhost;
    // State caption.
    Ref<TextLabel> tState;
    // Frame, back glow, glow and hero picture.
    Ref<Image> iLayout;
    Ref<Image> iBackGlow;
    Ref<Image> iGlow;
    Ref<Image> heroIcon;

    // Applies the owned look when the stored data has the hero and the slot is real.
    void CheckHeroState();
    // The owned look, styled by the home menu's heroes screen.
    void SetOwned();

    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
