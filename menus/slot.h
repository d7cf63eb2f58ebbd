#pragma once
// Slot: one boss on the bosses screen. It only ever moves from its authored
// look (the boss's silhouette) to the defeated look (its portrait), matching
// the stored data (bosses stay beaten).

#include <string>

#include "core/qz_behaviour.h"

namespace evo {

class Image;
class Sprite;
class TextLabel;

class Slot : public QZBehaviour {
    EVO_TYPE(Slot)

public:
    // The boss's storage key, the same as the boss's own nameIndex.
    std::string nameIndex;
    // State caption.
    Ref<TextLabel> tState;
    // Frame, back glow and glow.
    Ref<Image> iLayout;
    Ref<Image> iBackGlow;
    Ref<Image> iGlow;
    // The boss's picture: its silhouette until beaten, then `portrait`.
    Ref<Image> iPortrait;
    Ref<Sprite> portrait;
    // Set once the slot has been shown as beaten.
    bool bossKilled = false;

    // Applies the defeated look when the stored value under nameIndex is exactly 1.
    void ChechBossState();
    // The defeated look, styled by the home menu's bosses screen.
    void SetDefeated();

    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
