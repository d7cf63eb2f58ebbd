#pragma once
// AMenu: the base of every full-screen menu: one to show, one to hide.

#include "core/qz_behaviour.h"

namespace evo {

class AMenu : public QZBehaviour {
    EVO_TYPE(AMenu)

public:
    // Shows the menu.
    virtual void Display() {}
    // Hides the menu.
    virtual void Hide() {}
};

}  // namespace evo
