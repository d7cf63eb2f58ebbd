/*
 * Looks the kit manager up in the QZMANAGER slot on each call, and returns null when the kit or
 * the requested manager is absent.
 */
#include "core/kit_feedback.h"

#include "core/qz_behaviour.h"
#include "kit/core/qz_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"

namespace evo {

SoundManager* KitSounds() {
    QZManager* kit = QZBehaviour::QZMANAGER.Get();
    return kit != nullptr ? kit->soundManager().Get() : nullptr;
}

VibrationManager* KitVibrations() {
    QZManager* kit = QZBehaviour::QZMANAGER.Get();
    return kit != nullptr ? kit->vibrationManager().Get() : nullptr;
}

}  // namespace evo
