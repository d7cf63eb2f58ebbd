#pragma once
// MemoryStore: a PreferenceStore held in memory only (tests, and the base of
// the durable backends, which keep the same map and write it out).

#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace evo {

class MemoryStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;
    // Entries made ahead for keys written for the first time mid-level (a boss
    // defeated), each with room for a key this long.
    static constexpr std::size_t kSpareEntries = 256;
    static constexpr std::size_t kSpareKeyRoom = 48;

    MemoryStore();

    // Reading a key stored with another type gives the default, as for a missing key.
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, int value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}
    void Commit() override {}

    const Map& Values() const { return values_; }

protected:
    // Called after every change of `key` (nullptr value: deleted). The empty key is a
    // key like any other, so clearing everything has a hook of its own.
    virtual void OnChanged(std::string_view key, const Value* value) {
        (void)key;
        (void)value;
    }
    // Called after DeleteAll.
    virtual void OnClearedAll() {}
    // Fills the map without reporting changes (backends loading from disk).
    void Load(std::string key, Value value) { values_[std::move(key)] = std::move(value); }

private:
    void Put(std::string_view key, Value value);
    Map values_;
    std::vector<Map::node_type> spareEntries_;
};

}  // namespace evo
