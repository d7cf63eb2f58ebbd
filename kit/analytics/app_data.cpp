/*
 * Builds the upload document as one flat JSON object of device and game fields with the session
 * nested inside. ordered_json writes keys in the order they are first assigned, so moving a line
 * below changes the document's layout.
 */
#include "kit/analytics/app_data.h"

namespace evo {

nlohmann::ordered_json ToJson(const AppData& app) {
    nlohmann::ordered_json j;
    j["device_key"] = app.device_key;
    j["device_platform"] = app.device_platform;
    j["device_advertising_id"] = app.device_advertising_id;
    j["device_model"] = app.device_model;
    j["device_os_version"] = app.device_os_version;
    j["device_memory_size"] = app.device_memory_size;
    j["device_processor_count"] = app.device_processor_count;
    j["device_processor_frequency"] = app.device_processor_frequency;
    j["device_processor_type"] = app.device_processor_type;
    j["game_key"] = app.game_key;
    j["game_version"] = app.game_version;
    j["game_ab_testing"] = app.game_ab_testing;
    j["sdk_version"] = app.sdk_version;
    // The SessionData overload builds the nested object, down to its runs and ad records.
    j["session"] = ToJson(app.session);
    return j;
}

}  // namespace evo
