#pragma once
// BaseManager: the base of every kit manager. It gives each manager a static
// route to the kit core (and to the cross-promotion view), found once by
// walking the scene's roots, and tells a scene unload from application exit.

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace evo {

class QZManager;
class Ads;

class BaseManager : public Script {
    EVO_TYPE(BaseManager)

public:
    // The kit core; empty until a manager's creation step finds it.
    static inline Ref<QZManager> QZMANAGER;
    // The cross-promotion view, found the same way; may stay empty.
    static inline Ref<Ads> CROSSPROMO;

    // Set when the application quits.
    bool isQuitting = false;

    // Reads QZMANAGER.
    Ref<QZManager> qzManager() const { return QZMANAGER; }
    // Reads CROSSPROMO.
    Ref<Ads> crossPromo() const { return CROSSPROMO; }
    // Whether QZMANAGER is set.
    static bool IsInit();

    // Finds the core and the cross-promotion view when they are not known yet.
    void OnCreate() override;
    // Sets isQuitting.
    void OnQuit() override;
    // Runs OnDestroyNotQuitting unless the application is quitting.
    void OnDestroyed() override;
    // Clean-up for a scene unload; skipped at application exit.
    virtual void OnDestroyNotQuitting() {}
};

}  // namespace evo
