#pragma once
// Shortcut: a marker script of the authored scene, with no behaviour of its own.

#include "core/qz_behaviour.h"

namespace evo {

class Shortcut : public QZBehaviour {
    EVO_TYPE(Shortcut)
};

}  // namespace evo
