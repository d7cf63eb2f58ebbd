#pragma once
// SimulatedRatePopup: a popup that stays on screen until dismissed; whether its
// conditions are met is set by the test or the demo.

#include <string>

#include "engine/services/rate_popup.h"

namespace evo {

class SimulatedRatePopup final : public RatePopup {
public:
    // Whether ShowIfConditionsMet shows the popup (false until set).
    void SetConditionsMet(bool met) { conditionsMet_ = met; }
    // The player closes the popup.
    void Dismiss() { shown_ = false; }
    const std::string& OtherPlatformStoreId() const { return otherPlatformStoreId_; }
    const std::string& PackageId() const { return packageId_; }
    // Times the popup appeared.
    int ShowCount() const { return showCount_; }

    void SetStoreIds(const std::string& otherPlatformStoreId, const std::string& packageId) override {
        otherPlatformStoreId_ = otherPlatformStoreId;
        packageId_ = packageId;
    }
    void ShowIfConditionsMet() override {
        if (conditionsMet_) ForceShow();
    }
    void ForceShow() override {
        if (!shown_) ++showCount_;
        shown_ = true;
    }
    bool IsPopupShown() const override { return shown_; }

private:
    std::string otherPlatformStoreId_;
    std::string packageId_;
    int showCount_ = 0;
    bool conditionsMet_ = false;
    bool shown_ = false;
};

}  // namespace evo
