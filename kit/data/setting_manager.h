#pragma once
// SettingManager: the settings panel — sound effect, music and vibration
// toggles, the language switch, the privacy entry and the version label, whose
// quick double tap opens the ad-mediation SDK's debugger. The panel is its own
// scene object, hidden until the home screen's settings button shows it.

#include "engine/core/color.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/core/base_manager.h"

namespace evo {

class SettingManager : public BaseManager {
    EVO_TYPE(SettingManager)

public:
    // Tints of a toggle button's image when on and off.
    static constexpr Color COLOR_ON{1, 1, 1, 1};
    static constexpr Color COLOR_OFF{0.7f, 0.7f, 0.7f, 1};
    // Longest gap, in game seconds, between the two taps that open the debugger.
    static constexpr float kVersionDoubleTap = 0.3f;

    Ref<Button> bClose;
    Ref<Button> bDataPrivacy;
    Ref<Button> bSoundEffect;
    Ref<Button> bSoundMusic;
    Ref<Button> bVibration;
    // Marks laid over the toggles while their setting is off (optional).
    Ref<SceneObject> soundEffectOffMark;
    Ref<SceneObject> soundMusicOffMark;
    Ref<SceneObject> vibrationOffMark;
    // The row holding the toggle buttons.
    Ref<SceneObject> panelBts;
    // Language switch; its image shows the current language's flag.
    Ref<Button> bLang;
    Ref<Text> tVersion;
    // The version label's hit area.
    Ref<Button> bVersion;

    // Activates the panel.
    void Show();
    // Re-tints the buttons of the toggles the configuration offers and marks those that are off.
    void UpdateIHM();

    // Shows the offered toggles, writes the version and attaches its handler.
    void OnCreate() override;
    // Offers the language switch, shows the row and attaches the handlers.
    void OnFirstFrame() override;
    void Reflect(Reflector& r) override;

private:
    void OnVersionClick();
    void ShowFlag();

    // Game time of the last tap on the version label (none yet: far in the past).
    float _versionLastClick = -1;
};

}  // namespace evo
