#pragma once
// ControlsMenu: the panel where the player tunes the feel of the game: how fast
// the camera turns after the runner and how strongly a drag steers it. The
// camera and the player store their own values on every change, so the panel
// stores nothing itself; each opening shows the live values.

#include "core/qz_behaviour.h"

namespace evo {

class Button;
class Slider;

class ControlsMenu : public QZBehaviour {
    EVO_TYPE(ControlsMenu)

public:
    // Closes the panel.
    Ref<Button> bClose;
    // Restores both settings to their defaults.
    Ref<Button> bResetAll;
    // The camera's smoothing speed and the steering sensitivity; ranges are editor values.
    Ref<Slider> sCamRotation;
    Ref<Slider> sPlayerRotSpeed;

    // The sliders show the camera's chosen speed and PLAYER.turn_Sensivity; a
    // value the range clamps is stored clamped.
    void SetUpSliderGUI();
    // The camera's smoothing and base speed become `value`, stored.
    void AdjustCameraSpeed(float value);
    // The steering sensitivity becomes `value`, stored.
    void AdjustPlayerRotationSpeed(float value);
    // Both settings back to their defaults, stored, and the sliders moved to them.
    void ResetAll();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Binds each slider's value-changed to its setting.
    void OnCreate() override;
    // Logs "Meow" and refreshes the sliders.
    void OnEnable() override;
    // Wires close and reset.
    void OnFirstFrame() override;

private:
    // Moves `slider` to `live`; a move raises value-changed and so stores it
    // through `adjust`, and a clamp the slider does not announce is stored here.
    void ShowValue(Slider& slider, float live, void (ControlsMenu::*adjust)(float));
};

}  // namespace evo
