#pragma once
// ScriptedAdvertisingId: an advertising id whose value and delay tests choose.

#include "engine/platform/advertising_id.h"

namespace evo {

class ScriptedAdvertisingId final : public AdvertisingIdSource {
public:
    // The answer every request gets.
    void SetAnswer(AdvertisingIdAnswer answer) { answer_ = std::move(answer); }
    // How many polls a request waits for its answer (at least 1: never inside the request).
    void SetDelayPolls(int polls) { delayPolls_ = polls < 1 ? 1 : polls; }

protected:
    std::optional<AdvertisingIdAnswer> Answer(int pollsWaited) override {
        if (pollsWaited < delayPolls_) return std::nullopt;
        return answer_;
    }

private:
    AdvertisingIdAnswer answer_{"00000000-0000-4000-8000-000000000000", true, {}};
    int delayPolls_ = 1;
};

}  // namespace evo
