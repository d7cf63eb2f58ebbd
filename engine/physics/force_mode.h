#pragma once
// ForceMode: how RigidBody::AddForce reads its vector.

#include "engine/core/reflect.h"

namespace evo {

enum class ForceMode {
    Force,           // newtons, spread over the step (mass matters)
    Impulse,         // newton-seconds, all at once (mass matters)
    VelocityChange,  // metres per second, all at once (mass ignored)
    Acceleration,    // metres per second squared, spread over the step (mass ignored)
};

}  // namespace evo

EVO_ENUM_NAMES(evo::ForceMode, "Force", "Impulse", "VelocityChange", "Acceleration");
