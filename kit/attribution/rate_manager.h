#pragma once
// RateManager: configures the rate-the-game popup with the store ids and tells
// the advertising manager whether that popup is on screen.

#include "kit/core/base_manager.h"

namespace evo {

class RateManager : public BaseManager {
    EVO_TYPE(RateManager)

public:
    // The rate popup is on screen.
    bool IsShow() const;
    // Shows the popup: by force, or under the package's own conditions.
    void Show(bool force);
    // After a completed level, offers the popup when the configuration enables it.
    void OnGameFinished(bool levelComplete);

    // Gives the package the store ids when the configuration enables the popup.
    void OnFirstFrame() override;
};

}  // namespace evo
