#pragma once
// ExcludeBonus: a list of booster keys kept as editor data; nothing reads it.

#include <string>
#include <vector>

#include "core/qz_behaviour.h"

namespace evo {

class ExcludeBonus : public QZBehaviour {
    EVO_TYPE(ExcludeBonus)

public:
    // Booster keys.
    std::vector<std::string> bonuses;

    // Editor values.
    void Reflect(Reflector& r) override {
        QZBehaviour::Reflect(r);
        r.Field("bonuses", bonuses);
    }
};

}  // namespace evo
