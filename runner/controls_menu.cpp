#include "runner/controls_menu.h"

#include "core/required.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "runner/cam.h"
#include "runner/player.h"

namespace evo {

void ControlsMenu::SetUpSliderGUI() {
    // The player's speed, not rotationSpeed: for a moment after each camera reset
    // that holds the snap speed, which must never be shown, clamped and stored.
    ShowValue(Required(sCamRotation, "sCamRotation"), Required(CAM, "CAM").baseRotationSpeed(),
              &ControlsMenu::AdjustCameraSpeed);
    ShowValue(Required(sPlayerRotSpeed, "sPlayerRotSpeed"), Required(PLAYER, "PLAYER").turn_Sensivity,
              &ControlsMenu::AdjustPlayerRotationSpeed);
}

void ControlsMenu::AdjustCameraSpeed(float value) { Required(CAM, "CAM").SetUpCamSpeed(value); }

void ControlsMenu::AdjustPlayerRotationSpeed(float value) { Required(PLAYER, "PLAYER").AdjustTurnSensivity(value); }

void ControlsMenu::ResetAll() {
    Required(CAM, "CAM").ResetCamRotSpeed();
    Required(PLAYER, "PLAYER").ResetSensivity();
    SetUpSliderGUI();
}

void ControlsMenu::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("bClose", bClose);
    r.Field("bResetAll", bResetAll);
    r.Field("sCamRotation", sCamRotation);
    r.Field("sPlayerRotSpeed", sPlayerRotSpeed);
}

void ControlsMenu::OnCreate() {
    QZBehaviour::OnCreate();
    // Content has no persistent event bindings, so the panel makes them itself,
    // before its first activation, as a scene binding would be.
    Required(sCamRotation, "sCamRotation").OnValueChanged().AddListener([this](float v) { AdjustCameraSpeed(v); }, this);
    Required(sPlayerRotSpeed, "sPlayerRotSpeed")
        .OnValueChanged()
        .AddListener([this](float v) { AdjustPlayerRotationSpeed(v); }, this);
}

void ControlsMenu::OnEnable() {
    Log::Info("Meow");
    SetUpSliderGUI();
}

void ControlsMenu::OnFirstFrame() {
    Required(bClose, "bClose").OnClick().AddListener([this] { Owner().SetActive(false); }, this);
    Required(bResetAll, "bResetAll").OnClick().AddListener([this] { ResetAll(); }, this);
}

void ControlsMenu::ShowValue(Slider& slider, float live, void (ControlsMenu::*adjust)(float)) {
    const float before = slider.Value();
    slider.SetValue(live);
    // A slider that already sat at the clamped value stays silent; the clamp is stored all the same.
    if (slider.Value() != live && slider.Value() == before) (this->*adjust)(slider.Value());
}

}  // namespace evo
