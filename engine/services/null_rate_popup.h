#pragma once
// NullRatePopup: no rate popup; nothing is ever shown.

#include "engine/services/rate_popup.h"

namespace evo {

class NullRatePopup final : public RatePopup {
public:
    void SetStoreIds(const std::string&, const std::string&) override {}
    void ShowIfConditionsMet() override {}
    void ForceShow() override {}
    bool IsPopupShown() const override { return false; }
};

}  // namespace evo
