#pragma once
// BrowserStorageArea: the page's localStorage (browser build only). A browser
// that refuses storage (private mode, disabled cookies) reads as empty and
// refuses every write.

#include "engine/prefs/storage_area.h"

namespace evo {

class BrowserStorageArea final : public StorageArea {
public:
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view prefix) const override;
    bool Set(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
};

}  // namespace evo
