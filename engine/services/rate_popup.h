#pragma once
// RatePopup: the rate-the-game popup package. It is given the store ids, shows
// its popup under its own conditions or by force, and tells whether the popup
// is on screen.

#include <string>

#include "engine/services/frame_service.h"

namespace evo {

class RatePopup : public FrameService {
public:
    // The store id on the other phone platform and the package id on this one.
    virtual void SetStoreIds(const std::string& otherPlatformStoreId, const std::string& packageId) = 0;
    // Shows the popup when the package's own conditions allow it.
    virtual void ShowIfConditionsMet() = 0;
    // Shows the popup whatever the conditions.
    virtual void ForceShow() = 0;
    // The popup is on screen.
    virtual bool IsPopupShown() const = 0;
};

}  // namespace evo
