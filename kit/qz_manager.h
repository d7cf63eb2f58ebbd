#pragma once
// QZManager: the services kit's core (launch counting, attribution events and
// run analytics still to come). Game scripts reach it through QZMANAGER, which
// their creation step copies from `instance`.

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace evo {

class QZManager : public Script {
    EVO_TYPE(QZManager)

public:
    // The live core.
    static inline Ref<QZManager> instance;

    // A run begins at stored level `level`.
    virtual void OnGameStarted(int level) { (void)level; }
    // A run ends; `levelComplete` on a win.
    virtual void OnGameFinished(bool levelComplete, float score) {
        (void)levelComplete;
        (void)score;
    }

    // Stores this core in `instance`.
    void OnCreate() override;
};

}  // namespace evo
