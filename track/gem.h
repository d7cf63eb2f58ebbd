#pragma once
// Gem: a gem pickup. It homes in on the runner once the magnet has caught it;
// collecting it plays "GemExplosion" where it is.

#include "core/qz_behaviour.h"

namespace evo {

class Gem : public QZBehaviour {
    EVO_TYPE(Gem)

public:
    // Size of the collect effect.
    static constexpr float kCollectVfxSize = 2;

    // Caught by the magnet: homes in on the runner.
    bool pulledByMagnet = false;

    // The collect effect, then the gem deactivated.
    void Collect();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Own renderer off.
    void OnFirstFrame() override;
    // Magnet pull.
    void OnFrame() override;
};

}  // namespace evo
