#include "engine/backend/web/web_haptics.h"

#include <emscripten.h>

namespace evo {

namespace {

// A pattern of up to three pulses: on, off, on, off, on, in milliseconds (0 ends it).
struct Pattern {
    int pulses[5];
};

// Light taps are short; notifications are two or three pulses, as phones play them.
Pattern PatternOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {{8, 0, 0, 0, 0}};
        case HapticPreset::Success: return {{15, 60, 25, 0, 0}};
        case HapticPreset::Warning: return {{25, 80, 25, 0, 0}};
        case HapticPreset::Failure: return {{40, 60, 40, 60, 60}};
        case HapticPreset::LightImpact: return {{10, 0, 0, 0, 0}};
        case HapticPreset::MediumImpact: return {{20, 0, 0, 0, 0}};
        case HapticPreset::HeavyImpact: return {{35, 0, 0, 0, 0}};
        case HapticPreset::RigidImpact: return {{15, 0, 0, 0, 0}};
        case HapticPreset::SoftImpact: return {{12, 0, 0, 0, 0}};
    }
    return {{0, 0, 0, 0, 0}};
}

}  // namespace

void WebHaptics::Play(HapticPreset preset) {
    const Pattern p = PatternOf(preset);
    EM_ASM(
        {
            if (!navigator.vibrate) return;
            const pattern = Array.of($0, $1, $2, $3, $4);
            while (pattern.length && pattern[pattern.length - 1] == 0) pattern.pop();
            navigator.vibrate(pattern);
        },
        p.pulses[0], p.pulses[1], p.pulses[2], p.pulses[3], p.pulses[4]);
}

}  // namespace evo
