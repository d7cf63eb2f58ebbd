#pragma once
// SqliteStore: the desktop preference store, one SQLite file in WAL mode.
//
// Everything is loaded at open and every write applies to memory at once; Commit
// writes only the keys changed since the last commit, in one transaction, so a
// frame that wrote nothing costs nothing and a killed process loses at most the
// writes of its current frame. A file that is not a readable database is moved
// aside (never deleted) and play starts from defaults. A file that can be read
// but not written (a read-only or full data directory) is played from: its
// values load, and the player is told once that nothing will be saved.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/memory_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace evo {

class SqliteStore final : public MemoryStore {
public:
    // Opens or creates `<directory>/prefs.db`; when it cannot be written, reads it
    // as it is and stays in memory; when it cannot be read either, starts empty.
    explicit SqliteStore(const std::string& directory);
    // Commits and checkpoints what is left, then closes the file.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void Commit() override;
    void Flush() override;

    // The database file.
    const std::string& Path() const { return path_; }
    // Whether writes reach the disk (false when the file could not be opened for writing).
    bool IsDurable() const { return db_ != nullptr; }
    // Whether the stored values were read from a file that cannot be written.
    bool IsReadOnly() const { return readOnly_; }
    // Transactions committed so far (lets tests see that a clean frame writes nothing).
    int CommittedTransactions() const { return committed_; }

    // Name of the database file inside the data directory.
    static constexpr std::string_view kFileName = "prefs.db";
    // The log is folded back into the database once it holds this many pages,
    // and cut back to kLogBytesKept, so it stays small over a long session.
    static constexpr int kCheckpointPages = 32;
    static constexpr int kLogBytesKept = 64 * 1024;

protected:
    void OnChanged(std::string_view key, const Value* value) override;
    void OnClearedAll() override;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    bool OpenFile();
    // Loads the values of a file that cannot be written, through a connection of its own.
    bool ReadWithoutWriting();
    // Loads the values through a connection to `uri` opened with `flags`; false when they cannot be read.
    bool LoadFrom(const std::string& uri, int flags);
    // Loads the values of a copy of the file and its log in the temporary folder.
    bool LoadFromCopy();
    int LoadAll();
    void MoveAside();
    void Close();
    bool Run(sqlite3_stmt* statement);
    bool WriteChanges();
    void Fail(std::string_view what);

    std::string path_;
    sqlite3* db_ = nullptr;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_, selectAll_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    bool reportedFailure_ = false;
    bool readOnly_ = false;
    int committed_ = 0;
};

}  // namespace evo
