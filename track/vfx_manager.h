#pragma once
// VfxManager: the effects toolkit (named templates, colours and sprites; still
// to come). Scripts reach it through Game's vfxManager.

#include "core/qz_behaviour.h"

namespace evo {

class VfxManager : public QZBehaviour {
    EVO_TYPE(VfxManager)
};

}  // namespace evo
