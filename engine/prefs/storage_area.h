#pragma once
// StorageArea: text values under text keys that outlive the page (the
// browser's localStorage), behind an interface so the store built on it runs
// in native tests too.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace evo {

class StorageArea {
public:
    virtual ~StorageArea() = default;
    // Every key starting with `prefix`, with its value.
    virtual std::vector<std::pair<std::string, std::string>> Entries(std::string_view prefix) const = 0;
    // Stores `value` under `key`; false when refused (the area is full or disabled).
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

}  // namespace evo
