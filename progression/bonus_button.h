#pragma once
// BonusButton: one booster offer: the booster's name and icon on a button that
// stays pressable while the booster is off.

#include "core/qz_behaviour.h"

namespace evo {

class Bonus;
class Button;
class Image;
class Text;

class BonusButton : public QZBehaviour {
    EVO_TYPE(BonusButton)

public:
    // Takes the offer; the panel subscribes to it.
    Ref<Button> bActivate;
    // The booster's name (its key) and icon.
    Ref<Text> tName;
    Ref<Image> iIcon;

    // The booster offered.
    Bonus* data() const { return data_.Get(); }
    void SetData(Ref<Bonus> bonus) { data_ = bonus; }

    // Offers `bonus`: SetData, then SetupUI.
    void Setup(Ref<Bonus> bonus);
    // Shows the booster's key and sprite.
    virtual void SetupUI();
    // The button is pressable exactly while the booster is off.
    virtual void UpdateUI();
    // Unlocks the booster for `persistence` runs in the store, then UpdateUI.
    void UnlockBonus(int persistence);

    // Editor values.
    void Reflect(Reflector& r) override;

private:
    Bonus& Data() const;

    Ref<Bonus> data_;
};

}  // namespace evo
