#pragma once
// MmpBaseManager: the base of an attribution back-end under the attribution
// hub. Every operation does nothing here; a back-end overrides what its SDK offers.

#include <string>

#include "kit/core/base_manager.h"

namespace evo {

class MmpBaseManager : public BaseManager {
    EVO_TYPE(MmpBaseManager)

public:
    // Starts the back-end's SDK.
    virtual void Init() {}
    // Sends the named event.
    virtual void SendEvent(const std::string& eventName) { (void)eventName; }
    // Passes the player's tracking consent.
    virtual void SetConsent(bool consent) { (void)consent; }
};

}  // namespace evo
