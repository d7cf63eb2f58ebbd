#pragma once
// VibrationManager: plays the haptics library's presets by name, when the
// configuration offers vibration and the player has it on. Each preset and
// caller key stays silent for `delta` game seconds after it played.

#include <map>
#include <string>
#include <string_view>

#include "engine/services/haptic_preset.h"
#include "kit/core/base_manager.h"

namespace evo {

class VibrationManager : public BaseManager {
    EVO_TYPE(VibrationManager)

public:
    void SoftImpact(float delta, std::string_view key);
    void LightImpact(float delta, std::string_view key);
    void MediumImpact(float delta, std::string_view key);
    void HeavyImpact(float delta, std::string_view key);
    void RigidImpact(float delta, std::string_view key);
    void Failure(float delta, std::string_view key);
    void Selection(float delta, std::string_view key);
    void Success(float delta, std::string_view key);
    void Warning(float delta, std::string_view key);
    // Heavy above 0.66, medium above 0.33, light otherwise.
    void SmartImpact(float impact, float delta, std::string_view key);

    // Makes the entries of the presets under the empty key.
    void OnCreate() override;

private:
    // Plays `type` under its name + "-" + `key` unless switched off or throttled.
    void _VibrationCheck(HapticPreset type, float delta, std::string_view key);
    void _Vibration(HapticPreset type, const std::string& vibrationKey, float delta);

    // Vibration key → game time before which it stays silent.
    std::map<std::string, double, std::less<>> _vibrations;
};

}  // namespace evo
