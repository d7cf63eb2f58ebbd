/*
 * Computes the distance fade, with full gain up to minDistance in both modes.
 */
#include "engine/audio/audio_rolloff.h"

#include <algorithm>

namespace evo {

float RolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1;
    if (mode == AudioRolloffMode::Linear) {
        if (distance >= maxDistance) return 0;
        // Here minDistance < distance < maxDistance, so the divisor is positive: 50.5 between 1
        // and 100 gives 0.5.
        return (maxDistance - distance) / (maxDistance - minDistance);
    }
    // The inner max keeps the gain at 1 or below even if maxDistance is under minDistance.
    return minDistance / std::min(distance, std::max(maxDistance, minDistance));
}

}  // namespace evo
