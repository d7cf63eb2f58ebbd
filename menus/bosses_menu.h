#pragma once
// BossesMenu: the bosses screen. Each opening rechecks every slot against the
// stored data and recounts the beaten ones from the slots' flags, so a boss is
// never counted twice; it closes itself.

#include <vector>

#include "core/qz_behaviour.h"
#include "engine/core/color.h"

namespace evo {

class Button;
class Slot;
class Sprite;
class TextLabel;

class BossesMenu : public QZBehaviour {
    EVO_TYPE(BossesMenu)

public:
    // Closes the screen.
    Ref<Button> bClose;
    // Beaten bosses out of all bosses ("3/20").
    Ref<TextLabel> tStat;
    // One slot per boss.
    std::vector<Ref<Slot>> allSlots;
    // The defeated look: frame sprite, back glow and glow tints.
    Ref<Sprite> layoutRedSprite;
    Color redBackGlow = Color::White();
    Color redGlow = Color::White();

    // Asks every slot, in list order, to check its state.
    void SetUpAllSlots();
    // tStat ← beaten slots "/" all slots.
    void SetGlobalBossesKilledCount();
    // The slots shown as beaten.
    int CalculateBossKilled() const;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Wires the close button.
    void OnFirstFrame() override;
    // Every opening refreshes the slots and the counter.
    void OnEnable() override;
};

}  // namespace evo
