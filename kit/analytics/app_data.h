#pragma once
// AppData: the document uploaded to the back office: the device, the game and
// the current session.

#include <nlohmann/json.hpp>
#include <string>

#include "kit/analytics/session_data.h"

namespace evo {

struct AppData {
    std::string device_key;
    // Always 2 (the platform code of this game).
    int device_platform = 2;
    std::string device_advertising_id;
    std::string device_model;
    std::string device_os_version;
    // Megabytes.
    int device_memory_size = 0;
    int device_processor_count = 0;
    // MHz.
    int device_processor_frequency = 0;
    std::string device_processor_type;
    std::string game_key;
    std::string game_version;
    std::string game_ab_testing;
    std::string sdk_version;
    SessionData session;
};

// The document as the back office reads it, members in declaration order.
nlohmann::ordered_json ToJson(const AppData& app);

}  // namespace evo
