/*
 * Turns the back office's answer into an AdJson, or into nothing unless the text parses to an
 * object with an object under "data". Each member goes through ReadMember, and the first one of
 * the wrong type rejects the whole record.
 */
#include "kit/analytics/ad_json.h"

#include "engine/content/json_text.h"

namespace evo {

namespace {

// Reads member `name` into `out` when present; false when it has the wrong type.
template <class T>
bool ReadMember(const Json& record, const char* name, T& out) {
    const auto it = record.find(name);
    // An absent or null member counts as read and leaves `out` alone, so a record without game_id
    // still parses, with game_id 0.
    if (it == record.end() || it->is_null()) return true;
    if constexpr (std::is_same_v<T, int>) {
        // A number written with a fraction, such as 3.0, is not an integer here and is refused.
        if (!it->is_number_integer()) return false;
    } else {
        if (!it->is_string()) return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

std::optional<AdJson> ParseAdAnswer(std::string_view json) {
    const std::optional<Json> answer = ParseJsonAnswer(json);
    if (!answer || !answer->is_object()) return std::nullopt;
    const auto data = answer->find("data");
    if (data == answer->end() || !data->is_object()) return std::nullopt;
    AdJson ad;
    const bool ok = ReadMember(*data, "game_key", ad.game_key) && ReadMember(*data, "game_id", ad.game_id) &&
                    ReadMember(*data, "video_id", ad.video_id) && ReadMember(*data, "device_id", ad.device_id) &&
                    ReadMember(*data, "link", ad.link) && ReadMember(*data, "video", ad.video) &&
                    ReadMember(*data, "name", ad.name);
    if (!ok) return std::nullopt;
    return ad;
}

}  // namespace evo
