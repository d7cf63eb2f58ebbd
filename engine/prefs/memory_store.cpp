/*
 * Holds typed values in one ordered map. The getters share a single lookup, while Put, DeleteKey
 * and DeleteAll change the map first and then call a hook, so an overriding store sees the new
 * state. Preferences returns the process-wide store.
 */
#include "engine/prefs/memory_store.h"

namespace evo {

namespace {
template <class T>
T Read(const MemoryStore::Map& values, std::string_view key, T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

MemoryStore g_defaultStore;
PreferenceStore* g_store = &g_defaultStore;
}  // namespace

MemoryStore::MemoryStore() {
    spareEntries_.reserve(kSpareEntries);
    for (std::size_t i = 0; i < kSpareEntries; ++i) {
        // A map node comes only from a map, so a scratch one makes each spare. With the key's room
        // reserved here, Put can assign a key of up to 48 characters without allocating.
        Map scratch;
        scratch.emplace(std::string(), Value{});
        Map::node_type entry = scratch.extract(scratch.begin());
        entry.key().reserve(kSpareKeyRoom);
        spareEntries_.push_back(std::move(entry));
    }
}

int MemoryStore::GetInt(std::string_view key, int defaultValue) const { return Read(values_, key, defaultValue); }

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const { return Read(values_, key, defaultValue); }

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read(values_, key, std::string(defaultValue));
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    // Spares are not refilled, not even by DeleteKey; once they run out, new keys allocate.
    if (it == values_.end() && !spareEntries_.empty()) {
        Map::node_type entry = std::move(spareEntries_.back());
        spareEntries_.pop_back();
        entry.key().assign(key);
        it = values_.insert(std::move(entry)).position;
    } else if (it == values_.end()) {
        it = values_.emplace(std::string(key), Value{}).first;
    }
    it->second = std::move(value);
    OnChanged(key, &it->second);
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    OnChanged(key, nullptr);
}

void MemoryStore::DeleteAll() {
    values_.clear();
    OnClearedAll();
}

PreferenceStore& Preferences() { return *g_store; }

// Null brings back the built-in store. The pointer is not owned, so the store must outlive its
// use.
void SetPreferences(PreferenceStore* store) { g_store = store ? store : &g_defaultStore; }

}  // namespace evo
