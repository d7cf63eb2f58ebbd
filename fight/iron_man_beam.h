#pragma once
// IronManBeam: Iron Man's beam; the ball grows slowly and the hero takes its
// firing pose.

#include "fight/charged_beam.h"

namespace evo {

class IronManBeam : public ChargedBeam {
    EVO_TYPE(IronManBeam)

public:
    IronManBeam() : ChargedBeam(0.2f, 0.005f, true) {}
};

}  // namespace evo
