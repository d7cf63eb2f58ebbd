#pragma once
// HeroesMenu: the heroes screen. It rechecks every slot against the stored
// data each time it opens, and closes itself.

#include <vector>

#include "core/qz_behaviour.h"
#include "engine/core/color.h"

namespace evo {

class Button;
class HeroSlot;
class Sprite;

class HeroesMenu : public QZBehaviour {
    EVO_TYPE(HeroesMenu)

public:
    // Closes the screen.
    Ref<Button> bClose;
    // The slots, in display order.
    std::vector<Ref<HeroSlot>> allSlots;
    // The owned look: frame sprite, back glow and glow tints.
    Ref<Sprite> layoutGreenSprite;
    Color greenBackGlow = Color::White();
    Color greenGlow = Color::White();

    // Asks every slot, in list order, to check its state.
    void SetUpAllSlots();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Wires the close button.
    void OnFirstFrame() override;
    // Every opening refreshes the slots.
    void OnEnable() override;
};

}  // namespace evo
