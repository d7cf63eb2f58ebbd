#pragma once
// LevelHolder: the level badge above the runner. It follows the anchor of the
// shown body, shows "LVL. " and the level, takes the stage colour, and bounces
// with a floating text at every change.

#include <string>

#include "core/qz_behaviour.h"
#include "engine/core/color.h"

namespace evo {

class Image;
class TextLabel;

class LevelHolder : public QZBehaviour {
    EVO_TYPE(LevelHolder)

public:
    // Punch of the badge's scale at every change.
    static constexpr float kBounce = 0.25f;
    // Local scale of each floating text.
    static constexpr float kFloatingTextScale = 1.5f;

    // Shows "LVL. " followed by the level.
    Ref<TextLabel> tLevel;
    // The badge background; takes the stage colour.
    Ref<Image> iHolder;
    // Where floating texts appear; parent of their copies.
    Ref<Transform> floatingTextPos;
    // The anchor on the shown body that the badge follows.
    Ref<Transform> target;

    // Shows `value`, then bounces with `floatTextValue`.
    void UpdateHolderValue(int value, const std::string& floatTextValue);
    // Punches the badge's scale, then raises a floating text.
    void BounceHolder(const std::string& floatTextValue);
    // A "FloatingText" copy at floatingTextPos showing `floatTextValue` (also when empty).
    void CreateFloatingText(const std::string& floatTextValue);
    // The background colour.
    void SetHolderColor(const Color& color);
    // Local scale back to one.
    void ResetHolder();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Stands at the target's world position.
    void OnAfterFrame() override;
};

}  // namespace evo
