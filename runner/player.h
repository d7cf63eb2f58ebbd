#pragma once
// Player: turns the finger into game input and holds the gem wallet. One pan
// gesture serves the whole run: dragging sideways steers the runner, and every
// touch-down adds charge to the fight's power bar. Every script reaches the
// runner, the wallet and the booster flags through PLAYER.

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/core/event.h"

namespace evo {

class Character;
class GestureSystem;
class PanGesture;

class Player : public QZBehaviour {
    EVO_TYPE(Player)

public:
    // The runner.
    Ref<Character> character;
    // Input switch: when off, the pan is ignored.
    bool canClick = true;
    // Degrees of turn per pixel of horizontal drag.
    float turn_Sensivity = 0.1f;
    // Sensitivity used when none is stored, and on reset.
    float default_turn_Sensivity = 0.1f;
    // Wallet balance.
    int gems = 0;
    // The magnet effect on the runner.
    Ref<SceneObject> magnetVFX;
    // Magnet on: the runner pulls pickups.
    bool magnetActive = false;
    // Double-level booster on: a pickup is worth two levels.
    bool getDouble = false;

    // Loads the stored sensitivity; a stored 0 means none and is replaced by the default.
    void SetUpSensivity();
    // Creates the pan recognizer and adds it to the scene's gesture system.
    void InitPan();
    // One gem more, stored and shown.
    void AddGem();
    // `amount` gems more, stored and shown.
    void AddGems(int amount);
    // `price` gems less, stored and shown (no balance check).
    void PayPrice(int price);
    // Sets and stores the sensitivity.
    void AdjustTurnSensivity(float value);
    // Back to the default sensitivity, stored.
    void ResetSensivity();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Registers in PLAYER, loads the sensitivity, starts the pan, loads the wallet.
    void OnCreate() override;
    // Takes the pan recognizer out of the gesture system.
    void OnDestroyed() override;

private:
    // The pan's state changes and movements.
    void OnPan(PanGesture& pan);
    // Sets the balance, stores it and animates the counter.
    void SetGems(int value);

    GestureSystem* gestures_ = nullptr;
    PanGesture* pan_ = nullptr;
};

}  // namespace evo
