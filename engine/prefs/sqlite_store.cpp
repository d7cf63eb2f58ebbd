#include "engine/prefs/sqlite_store.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/log.h"

namespace evo {

namespace fs = std::filesystem;

namespace {
// Side files SQLite keeps beside the database in WAL mode; they belong to it and move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm"};

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Checked through a read-only connection, which never rewrites or removes the
// side files, so a bad file moves aside exactly as it was found. Any other
// failure (permissions, a lock) is not corruption: the file is left alone.
bool IsCorruptFile(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* check = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    bool ok = true;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        const auto* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
        ok = rc != SQLITE_ROW || (verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok");
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(check);
    sqlite3_close_v2(db);
    return !ok || IsCorruption(rc);
}

// `path` as an SQLite file URI: the characters a URI gives a meaning escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri;
}
}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(const std::string& directory) : path_((fs::path(directory) / kFileName).string()) {
    std::error_code ignored;
    if (fs::exists(path_, ignored) && IsCorruptFile(path_)) MoveAside();
    if (!OpenFile()) {
        const bool protectedFile = db_ != nullptr && sqlite3_db_readonly(db_, "main") == 1;
        const std::string why = protectedFile ? "the file is write-protected" : db_ ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        if (fs::exists(path_, ignored) && ReadWithoutWriting()) {
            readOnly_ = true;
            Log::Error("preference file '" + path_ + "' cannot be written (" + why +
                       "); playing from the stored progress, but it will not be saved this session");
        } else {
            Log::Error("preference file '" + path_ + "' cannot be opened (" + why +
                       "); settings and progress will not be saved this session");
        }
    }
}

SqliteStore::~SqliteStore() {
    Flush();
    Close();
}

bool SqliteStore::OpenFile() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    // SQLite opens a write-protected file for reading only, and every commit would fail.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) return false;
    // NORMAL in WAL mode: a commit survives a killed process; the checkpoint of
    // Flush makes it survive a power cut.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    const std::string logSize = "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages) +
                                "; PRAGMA journal_size_limit=" + std::to_string(kLogBytesKept);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, logSize.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
    const std::pair<Statement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM prefs"},
        {&selectAll_, "SELECT key, value FROM prefs"},
    };
    for (const auto& [slot, sql] : statements) {
        if (rc != SQLITE_OK) break;
        sqlite3_stmt* statement = nullptr;
        rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        slot->reset(statement);
    }
    return rc == SQLITE_OK && LoadAll() == SQLITE_OK;
}

bool SqliteStore::ReadWithoutWriting() {
    const std::string uri = FileUri(path_);
    if (LoadFrom(uri + "?mode=ro", SQLITE_OPEN_READONLY)) return true;
    // A log left by a killed session can only be read with its index beside it,
    // which a read-only folder cannot hold: read a copy of both instead.
    if (LoadFromCopy()) return true;
    // Without room for a copy, the file alone, as of its last checkpoint.
    return LoadFrom(uri + "?immutable=1", SQLITE_OPEN_READONLY);
}

bool SqliteStore::LoadFrom(const std::string& uri, int flags) {
    int rc = sqlite3_open_v2(uri.c_str(), &db_, flags | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* select = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &select, nullptr);
    selectAll_.reset(select);
    if (rc == SQLITE_OK) rc = LoadAll();
    Close();
    return rc == SQLITE_OK;
}

bool SqliteStore::LoadFromCopy() {
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "evorun-prefs-XXXXXX").string();
    if (error || mkdtemp(folder.data()) == nullptr) return false;
    const fs::path copy = fs::path(folder) / kFileName;
    fs::copy_file(path_, copy, error);
    std::error_code ignored;
    if (!error && fs::exists(path_ + "-wal", ignored)) fs::copy_file(path_ + "-wal", copy.string() + "-wal", error);
    const bool loaded = !error && LoadFrom(FileUri(copy.string()), SQLITE_OPEN_READWRITE);
    fs::remove_all(folder, ignored);
    return loaded;
}

int SqliteStore::LoadAll() {
    // Gathered first so that a file found corrupt halfway leaves the defaults untouched.
    std::vector<std::pair<std::string, Value>> loaded;
    sqlite3_stmt* select = selectAll_.get();
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(select, 1);
                if (v >= INT_MIN && v <= INT_MAX) {
                    loaded.emplace_back(std::move(key), static_cast<int>(v));
                    continue;
                }
                break;
            }
            case SQLITE_FLOAT:
                loaded.emplace_back(std::move(key), static_cast<float>(sqlite3_column_double(select, 1)));
                continue;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                loaded.emplace_back(std::move(key),
                                    std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
                continue;
            }
            default: break;
        }
        Log::Warning("preference file '" + path_ + "': key '" + key +
                     "' holds no int, float or string value; ignored");
    }
    sqlite3_reset(select);
    if (rc != SQLITE_DONE) return rc;
    for (auto& [key, value] : loaded) Load(std::move(key), std::move(value));
    return SQLITE_OK;
}

void SqliteStore::MoveAside() {
    std::error_code ignored;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path_ + ".corrupt-" + std::to_string(n);
        bool taken = fs::exists(aside, ignored);
        for (const char* side : kSideFiles) taken = taken || fs::exists(aside + side, ignored);
        if (!taken) break;
    }
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        Log::Error("preference file '" + path_ + "' is not a readable database and cannot be moved aside (" +
                   error.message() + ")");
        return;
    }
    // A stale log left beside a fresh database would be replayed into it: one
    // with content goes with the copy; an empty one and the log's index (which
    // SQLite rebuilds from the log) hold nothing and are removed.
    const std::string log = path_ + "-wal";
    if (fs::exists(log, ignored) && fs::file_size(log, ignored) > 0) fs::rename(log, aside + "-wal", ignored);
    for (const char* side : kSideFiles) fs::remove(path_ + side, ignored);
    Log::Warning("preference file '" + path_ + "' is not a readable database; moved aside to '" + aside +
                 "', starting from defaults");
}

void SqliteStore::Close() {
    for (Statement* s : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_, &selectAll_}) s->reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteStore::OnChanged(std::string_view key, const Value*) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SqliteStore::OnClearedAll() {
    dirty_.clear();
    clearAll_ = true;
}

bool SqliteStore::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool SqliteStore::WriteChanges() {
    if (!Run(begin_.get())) return false;
    bool ok = !clearAll_ || Run(eraseAll_.get());
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        const auto found = Values().find(key);
        sqlite3_stmt* statement = found == Values().end() ? erase_.get() : upsert_.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != Values().end()) {
            std::visit(
                [statement](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) sqlite3_bind_int(statement, 2, v);
                    else if constexpr (std::is_same_v<T, float>) sqlite3_bind_double(statement, 2, v);
                    else sqlite3_bind_text(statement, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
                },
                found->second);
        }
        ok = Run(statement);
    }
    if (ok && Run(commit_.get())) return true;
    Fail(sqlite3_errmsg(db_));
    Run(rollback_.get());
    return false;
}

void SqliteStore::Fail(std::string_view what) {
    // Once until a commit succeeds again: a full disk must not flood the log every frame.
    if (reportedFailure_) return;
    reportedFailure_ = true;
    Log::Error("preference file '" + path_ + "': cannot save (" + std::string(what) + "); will retry");
}

void SqliteStore::Commit() {
    if (!db_ || (dirty_.empty() && !clearAll_)) return;
    if (!WriteChanges()) return;
    dirty_.clear();
    clearAll_ = false;
    reportedFailure_ = false;
    ++committed_;
}

void SqliteStore::Flush() {
    Commit();
    if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

}  // namespace evo
