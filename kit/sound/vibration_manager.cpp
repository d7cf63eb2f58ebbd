/*
 * Turns each haptic request into a throttled preset play. The public methods only choose a preset
 * and hand over to _VibrationCheck, which tests the switches and the key's silent period;
 * _Vibration then stores the new end time and plays. The calls share one piece of state, the
 * _vibrations map, which gains an entry for each new pair of preset and caller key.
 */
#include "kit/sound/vibration_manager.h"

#include "engine/core/scene.h"
#include "kit/core/kit_services.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"
#include "kit/data/qz_data_manager.h"

namespace evo {

namespace {

// The presets' names, in the order of HapticPreset.
constexpr std::string_view kPresetNames[] = {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                                             "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};

// The enum value indexes the table with no range check, so the table must keep the enum's order
// and length.
std::string_view PresetName(HapticPreset type) { return kPresetNames[static_cast<int>(type)]; }

}  // namespace

void VibrationManager::OnCreate() {
    BaseManager::OnCreate();
    // The game's buzzes use the empty key: their entries exist before the first one plays.
    for (std::string_view name : kPresetNames) _vibrations.emplace(std::string(name) + "-", 0.0);
}

void VibrationManager::SoftImpact(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::SoftImpact, delta, key);
}
void VibrationManager::LightImpact(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::LightImpact, delta, key);
}
void VibrationManager::MediumImpact(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::MediumImpact, delta, key);
}
void VibrationManager::HeavyImpact(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::HeavyImpact, delta, key);
}
void VibrationManager::RigidImpact(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::RigidImpact, delta, key);
}
void VibrationManager::Failure(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::Failure, delta, key);
}
void VibrationManager::Selection(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::Selection, delta, key);
}
void VibrationManager::Success(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::Success, delta, key);
}
void VibrationManager::Warning(float delta, std::string_view key) {
    _VibrationCheck(HapticPreset::Warning, delta, key);
}

void VibrationManager::SmartImpact(float impact, float delta, std::string_view key) {
    // Both bounds are exclusive: 0.66f itself gives a medium buzz and 0.33f a light one, as do
    // zero and negative values. The strengths are throttled apart, so a heavy buzz does not hold
    // back a light one.
    if (impact > 0.66f) {
        HeavyImpact(delta, key);
    } else if (impact > 0.33f) {
        MediumImpact(delta, key);
    } else {
        LightImpact(delta, key);
    }
}

void VibrationManager::_VibrationCheck(HapticPreset type, float delta, std::string_view key) {
    // A call refused here leaves the throttle untouched, so the first call after switching on is
    // not delayed by it.
    if (!QZMANAGER->Config().Vibration || !QZMANAGER->dataManager()->GetVibration()) return;
    const std::string_view name = PresetName(type);
    std::string vibrationKey;
    // LightImpact with the key "coin" gives "LightImpact-coin": 11 + 1 + 4 = 16 characters,
    // reserved in one go.
    vibrationKey.reserve(name.size() + 1 + key.size());
    vibrationKey.append(name).append("-").append(key);
    const auto it = _vibrations.find(vibrationKey);
    // With a delta of 0.5, a play at time 5.0 stores 5.5: a call at 5.2 is dropped, one at 5.5
    // plays. Dropped calls return before the store, so they never lengthen the silence.
    if (it != _vibrations.end() && GetScene().Clock().Time() < it->second) return;
    _Vibration(type, vibrationKey, delta);
}

void VibrationManager::_Vibration(HapticPreset type, const std::string& vibrationKey, float delta) {
    _vibrations[vibrationKey] = GetScene().Clock().Time() + delta;
    KitServices(GetScene()).Vibration().Play(type);
}

}  // namespace evo
