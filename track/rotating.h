#pragma once
// Rotating: swings a piece of scenery to and fro for its whole life.

#include "core/qz_behaviour.h"

namespace evo {

class Rotating : public QZBehaviour {
    EVO_TYPE(Rotating)

public:
    // Seconds of one swing.
    float duration = 1;
    // Pitch the swing reaches (from the creation pose).
    float maxAngle = 0;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Starts the endless swing (in place of the base creation step).
    void OnCreate() override;
};

}  // namespace evo
