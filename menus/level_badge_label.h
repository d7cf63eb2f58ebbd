#pragma once
// LevelBadgeLabel: the home screen's level badge. Each time it is shown (the
// home menu displayed, or the badge enabled) it writes "LEVEL " and the stored
// level into its label, so a won run shows the next level on the way home;
// while shown it follows a change of language at once.

#include "core/qz_behaviour.h"
#include "engine/core/event.h"

namespace evo {

class I18nManager;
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
    // Shows the level and follows the language.
    void OnEnable() override;
    // Stops following the language.
    void OnDisable() override;

private:
    Ref<I18nManager> listeningTo_;
    ListenerId languageListener_{};
};

}  // namespace evo
