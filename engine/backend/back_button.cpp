#include "engine/backend/back_button.h"

namespace evo {

void BackButton::OnInput(Scene& scene) {
    // Presses made by listeners wait for the next frame.
    const int presses = pending_;
    pending_ = 0;
    for (int i = 0; i < presses; ++i) onPressed_.Invoke(scene, nullptr, "BackButton");
}

}  // namespace evo
