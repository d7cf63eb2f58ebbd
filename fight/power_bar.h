#pragma once
// PowerBar: the fight's power bar. Taps fill it by a fixed step, it drains
// while no finger is down, and a full bar launches the hero's finishing move.
//
// The value lives only in the image's fill amount, which stays within 0..1, so
// full means exactly 1. Each frame tests for full before it drains, so a bar
// that a tap filled launches however soon the finger lifted.

#include "core/qz_behaviour.h"

namespace evo {

class Image;
class PunchBehaviour;

class PowerBar : public QZBehaviour {
    EVO_TYPE(PowerBar)

public:
    // Seconds from a launch to the boss's knock-back (every hero but Flash).
    static constexpr float kHeroActionDelay = 0.6f;

    // Fill added per tap.
    float valueStep = 0.09f;
    // Drain per second while no finger is down.
    float dropSpeed = 0;
    // Draining is allowed (set when a finger lifts, cleared by every tap).
    bool canDrop = false;
    // The bar; its fill amount is the bar's value.
    Ref<Image> ifill;
    // The bar accepts taps (from activation until it is full).
    bool canTap = false;

    // The fight starts: the bar shown empty, taps accepted, the tap prompt animated.
    void Activate();
    // One step of charge for a touch, when the bar accepts taps.
    virtual void AddValue();
    // The boss is knocked away and the tap prompt hidden.
    void ExecuteHeroAction();

    // Editor values.
    void Reflect(Reflector& r) override;
    // The launch test, then the drain.
    void OnFrame() override;

private:
    // The bar is full: no more taps, the move launched, the boss knocked away.
    void Launch();
    // The current hero's finishing move.
    static PunchBehaviour& HeroMove();
};

}  // namespace evo
