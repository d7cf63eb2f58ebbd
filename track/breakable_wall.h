#pragma once
// BreakableWall: a wall of the fight arena that breaks once when the boss is
// knocked into it, paying out gems with a floating text.

#include "core/qz_behaviour.h"

namespace evo {

class Collider;
class MeshRenderer;
class ParticleSystem;

class BreakableWall : public QZBehaviour {
    EVO_TYPE(BreakableWall)

public:
    // Local scale of the gem text.
    static constexpr float kFloatingTextSize = 5;

    // The intact wall and its debris burst.
    Ref<MeshRenderer> mr;
    Ref<ParticleSystem> ps;
    // Gems paid when the wall breaks.
    int gemsAmount = 0;
    // Where the gem text floats up.
    Ref<Transform> floatingTextpos;

    // Wall hidden, gem text, debris.
    void ExplodeWall();
    // The "FloatingDiamand" text showing the gems, and the gems to the wallet.
    void FloatDiamandText();

    // Whether the wall has broken.
    bool isTriggred() const { return isTriggred_; }

    // Editor values.
    void Reflect(Reflector& r) override;
    // The debris take the wall's material.
    void OnFirstFrame() override;
    // Breaks on the boss, once.
    void OnTriggerEnter(Collider& other) override;

private:
    bool isTriggred_ = false;
};

}  // namespace evo
