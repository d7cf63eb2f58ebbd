#pragma once
// MmpManager: the attribution hub. It starts the configured back-ends, tells
// the kit when they are ready (OnMmpsInit, which the launch and retention
// events wait on) and fans named events out to them in order.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "kit/core/base_manager.h"

namespace evo {

class MmpBaseManager;
class AdjustManager;
class TenjinManager;

class MmpManager : public BaseManager {
    EVO_TYPE(MmpManager)

public:
    // Raised once the back-ends have been started.
    Event<> OnMmpsInit;
    // The two back-ends, children of the hub.
    Ref<AdjustManager> adjustManager;
    Ref<TenjinManager> tenjinManager;

    // Activates and starts every back-end in use, then raises OnMmpsInit.
    void Init();
    // Sends `eventName` to every back-end in use, in order.
    void SendEvent(const std::string& eventName);
    // Passes `consent` to every back-end in use, in order.
    void SetConsent(bool consent);
    // The back-ends in use, in order.
    const std::vector<Ref<MmpBaseManager>>& Mmps() const { return _mmps; }

    // Picks the back-ends the configuration switches on.
    void OnCreate() override;
    void Reflect(Reflector& r) override;

private:
    std::vector<Ref<MmpBaseManager>> _mmps;
};

}  // namespace evo
