#pragma once
// LocalStorageStore: the browser's preference store, on a StorageArea (the
// page's localStorage).
//
// Everything under the prefix is read at start and every write applies to
// memory at once; Commit writes only the keys changed since the last commit,
// so a frame that wrote nothing costs nothing and a closed tab loses at most
// the writes of its current frame. Each value keeps its type in a tag
// ("i:12", "f:0.5", "s:text"); a stored value without a readable tag is
// skipped with a warning naming the key. Keys outside the prefix belong to
// other pages of the site and are never touched, not even by DeleteAll.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/memory_store.h"
#include "engine/prefs/storage_area.h"

namespace evo {

class LocalStorageStore final : public MemoryStore {
public:
    // Loads every `prefix` key of `area` (which must outlive the store).
    explicit LocalStorageStore(StorageArea& area, std::string prefix = std::string(kPrefix));
    // Commits what is left.
    ~LocalStorageStore() override { Flush(); }
    LocalStorageStore(const LocalStorageStore&) = delete;
    LocalStorageStore& operator=(const LocalStorageStore&) = delete;

    void Commit() override;
    void Flush() override { Commit(); }

    // Commits that wrote something so far (lets tests see that a clean frame writes nothing).
    int CommittedBatches() const { return committed_; }

    // The tagged text stored for `value`, and back (nullopt when unreadable).
    static std::string Encode(const Value& value);
    static std::optional<Value> Decode(std::string_view text);

    static constexpr std::string_view kPrefix = "evorun.";

protected:
    void OnChanged(std::string_view key, const Value* value) override;
    void OnClearedAll() override;

private:
    bool WriteChanges();

    StorageArea& area_;
    std::string prefix_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    bool reportedFailure_ = false;
    int committed_ = 0;
};

}  // namespace evo
