#include "runner/cam.h"

namespace evo {

void Cam::OnCreate() {
    QZBehaviour::OnCreate();
    CAM = this;
}

}  // namespace evo
