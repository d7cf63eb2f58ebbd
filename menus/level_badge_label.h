#pragma once
// LevelBadgeLabel: the home screen's level badge. Each time it is shown (the
// home menu displayed, or the badge enabled) it writes "LEVEL " and the stored
// level into its label, so a won run shows the next level on the way home.

#include "core/qz_behaviour.h"

namespace evo {

class TextLabel;

class LevelBadgeLabel : public QZBehaviour {
    EVO_TYPE(LevelBadgeLabel)

public:
    // Shows "LEVEL " followed by the level.
    Ref<TextLabel> tLevel;

    // Writes the stored level into tLevel.
    void ShowLevel();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Shows the level.
    void OnEnable() override;
};

}  // namespace evo
