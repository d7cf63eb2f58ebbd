/*
 * Connects pan gestures to steering and the power bar, and keeps sensitivity and gems in step with
 * the data manager. OnCreate needs DATAMANAGER to be set already, because it loads both values
 * from there. After that, OnPan passes input on while the game is playing, and the gem operations
 * go through SetGems, so the field, the stored balance and the counter change together.
 */
#include "runner/player.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/input/pan_gesture.h"
#include "fight/power_bar.h"
#include "menus/menu_game.h"
#include "progression/data_manager.h"
#include "runner/character.h"

namespace evo {

void Player::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("character", character);
    r.Field("canClick", canClick);
    r.Field("turn_Sensivity", turn_Sensivity);
    r.Field("default_turn_Sensivity", default_turn_Sensivity);
    r.Field("gems", gems);
    r.Field("magnetVFX", magnetVFX);
    r.Field("magnetActive", magnetActive);
    r.Field("getDouble", getDouble);
}

void Player::OnCreate() {
    QZBehaviour::OnCreate();
    PLAYER = this;
    SetUpSensivity();
    InitPan();
    // The balance is assigned directly rather than through SetGems, so loading neither writes it
    // back nor needs the game menu.
    gems = Required(DATAMANAGER, "DATAMANAGER").GetPlayerGems();
}

void Player::OnDestroyed() {
    // InitPan sets gestures_ before pan_, so a non-null pan_ implies a gesture system to remove it
    // from. The listener captures this object, so the gesture must not outlive it.
    if (pan_ != nullptr) gestures_->RemoveGesture(*pan_);
    pan_ = nullptr;
    QZBehaviour::OnDestroyed();
}

void Player::SetUpSensivity() {
    DataManager& data = Required(DATAMANAGER, "DATAMANAGER");
    const float stored = data.GetSensivity();
    if (stored == 0) {
        // A stored 0 means nothing was chosen (a slider left at 0 too).
        turn_Sensivity = default_turn_Sensivity;
        data.SetSensivity(turn_Sensivity);
    } else {
        turn_Sensivity = stored;
    }
}

void Player::InitPan() {
    InputSystem* input = GetScene().FindSystem<InputSystem>();
    // The scene may not have an input system yet, in which case the player adds one.
    if (input == nullptr) input = &GetScene().AddSystem<InputSystem>();
    gestures_ = &input->Gestures();
    pan_ = &gestures_->AddGesture<PanGesture>(0.0f);
    pan_->AddListener([this](PanGesture& pan) { OnPan(pan); }, this);
    gestures_->SetShowTouches(false);
}

void Player::OnPan(PanGesture& pan) {
    Game& game = Required(GAME, "GAME");
    // Outside play, or with canClick off, every pan state is dropped, including Ended, so canDrop
    // is not set by a finger lifted then.
    if (game.state() != States::Playing || !canClick) return;
    switch (pan.State()) {
        case GestureState::Ended:
            Required(Required(game.menuGame, "GAME.menuGame").powerBar, "GAME.menuGame.powerBar").canDrop = true;
            break;
        case GestureState::Executing:
            // Turning follows the movement since the last report: at a sensitivity of 0.1, a 30
            // pixel drag turns the runner by 3 degrees, and a drag the other way gives a negative
            // turn.
            Required(character, "character").Turn(turn_Sensivity * pan.DeltaX());
            break;
        case GestureState::Began:
            Required(Required(game.menuGame, "GAME.menuGame").powerBar, "GAME.menuGame.powerBar").AddValue();
            break;
        default:
            break;
    }
}

void Player::SetGems(int value) {
    gems = value;
    Required(DATAMANAGER, "DATAMANAGER").SetPlayersGems(gems);
    Required(Required(GAME, "GAME").menuGame, "GAME.menuGame").AnimateGemsDisplay();
}

void Player::AddGem() { SetGems(gems + 1); }

void Player::AddGems(int amount) { SetGems(gems + amount); }

void Player::PayPrice(int price) { SetGems(gems - price); }

void Player::AdjustTurnSensivity(float value) {
    // OnPan reads this field on each movement, so a new value applies even to a drag already under
    // way.
    turn_Sensivity = value;
    Required(DATAMANAGER, "DATAMANAGER").SetSensivity(value);
}

void Player::ResetSensivity() { AdjustTurnSensivity(default_turn_Sensivity); }

}  // namespace evo
