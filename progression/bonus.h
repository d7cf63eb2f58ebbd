#pragma once
// Bonus: one booster, an advantage for a run. The store (BonusModule) keeps its
// remaining runs in `persistence` and switches it on and off around each run;
// each kind says what on and off mean.

#include <string>

#include "core/qz_behaviour.h"
#include "engine/core/scene_object.h"

namespace evo {

class SideMenu;
class Sprite;

class Bonus : public QZBehaviour {
    EVO_TYPE(Bonus)

public:
    // The booster's identity, also the key of its name on the offer button in the language tables.
    std::string key;
    // Its icon on the offer button.
    Ref<Sprite> sprite;
    // Price; nothing reads it.
    int cost = 0;

    // Runs left: 0 off, n >= 1 on for the next n run ends, -1 on for good.
    int persistence() const { return persistence_; }
    void SetPersistence(int value) { persistence_ = value; }

    // Switches the booster's effect on for the run that starts.
    virtual void Activate() = 0;
    // Switches it off (every run start does this first, for every booster).
    virtual void Deactivate() = 0;

    // Editor values.
    void Reflect(Reflector& r) override;

protected:
    // The in-run menu's booster icons.
    static SideMenu& Icons();
    // Shows or hides the side menu icon held in `icon`, named `field` in errors.
    static void ShowIcon(Ref<SceneObject> SideMenu::*icon, const char* field, bool shown);

private:
    int persistence_ = 0;
};

}  // namespace evo
