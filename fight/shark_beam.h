#pragma once
// SharkBeam: SharkMan's beam; a big ball and no firing pose.

#include "fight/charged_beam.h"

namespace evo {

class SharkBeam : public ChargedBeam {
    EVO_TYPE(SharkBeam)

public:
    SharkBeam() : ChargedBeam(1, 0.05f, false) {}
};

}  // namespace evo
