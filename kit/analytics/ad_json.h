#pragma once
// AdJson: a house advertisement for another game as the back office describes
// it, wrapped in an object whose only member "data" holds the record.

#include <optional>
#include <string>
#include <string_view>

namespace evo {

struct AdJson {
    std::string game_key;
    int game_id = 0;
    int video_id = 0;
    int device_id = 0;
    // The store page to open.
    std::string link;
    // The address of the video.
    std::string video;
    // The advertised game's name.
    std::string name;
};

// The record in the "data" member of the back office's answer `json`; nothing
// when the answer is not JSON, has no "data" object or a member of the wrong type.
std::optional<AdJson> ParseAdAnswer(std::string_view json);

}  // namespace evo
