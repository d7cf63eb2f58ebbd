#pragma once
// PushNotificationManager: the notification status the analytics session
// reports. This platform has no notifications, so it answers nothing.

#include <string>
#include <string_view>

#include "kit/core/base_manager.h"

namespace evo {

class PushNotificationManager : public BaseManager {
    EVO_TYPE(PushNotificationManager)

public:
    // Empty on this platform.
    std::string GetStatus() const { return {}; }
    // Nothing to delete on this platform.
    void DeleteNotification(std::string_view key) { (void)key; }
};

}  // namespace evo
