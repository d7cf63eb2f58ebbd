#pragma once
// TextAsset: the text of a content file (".txt", or ".json" read as text);
// language tables and the kit's configuration are read this way.

#include <string>

#include "engine/core/asset.h"

namespace evo {

class TextAsset final : public Asset {
    EVO_TYPE(TextAsset)

public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    // The file's text, as written.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace evo
