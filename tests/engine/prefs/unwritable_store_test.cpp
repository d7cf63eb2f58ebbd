// A data folder the game cannot write to (read-only, a full disk, or a file
// another process holds locked) still
// plays from the stored progress, and says once that it will not be saved.
// Each case opens the store in a child process without write permission: as
// root, the child drops to an unprivileged user, since root writes anywhere.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "engine/prefs/sqlite_store.h"
#include "tests/engine/platform/temp_dir.h"

namespace evo {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr uid_t kNobody = 65534;
constexpr const char* kNotSaved = "playing from the stored progress, but it will not be saved";

// The levels stored before the folder became unwritable.
constexpr int kCheckpointedLevel = 4;
constexpr int kLevelInTheLog = 7;

enum class Leftover { Checkpointed, LogAndIndex, LogWithoutIndex };
enum class Denial { ReadOnlyFolder, WriteProtectedFile, FullDisk, LockedByAnotherProcess };

struct UnwritableCase {
    const char* name;
    Leftover leftover;
    Denial denial;
    int expectedLevel;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

const UnwritableCase kCases[] = {
    {"ReadOnlyFolder", Leftover::Checkpointed, Denial::ReadOnlyFolder, kCheckpointedLevel},
    {"ReadOnlyFolderAfterAKill", Leftover::LogAndIndex, Denial::ReadOnlyFolder, kLevelInTheLog},
    {"ReadOnlyFolderWithALogAlone", Leftover::LogWithoutIndex, Denial::ReadOnlyFolder, kLevelInTheLog},
    {"WriteProtectedFile", Leftover::Checkpointed, Denial::WriteProtectedFile, kCheckpointedLevel},
    {"FullDisk", Leftover::Checkpointed, Denial::FullDisk, kCheckpointedLevel},
    {"LockedByAnotherProcess", Leftover::Checkpointed, Denial::LockedByAnotherProcess, kCheckpointedLevel},
};

// Leaves a store holding kCheckpointedLevel, and, unless checkpointed, a later
// kLevelInTheLog only in the log, as a process killed after a commit does.
void StoreProgress(const std::string& directory, Leftover leftover) {
    { SqliteStore(directory).SetInt("LEVEL1", kCheckpointedLevel); }
    if (leftover == Leftover::Checkpointed) return;
    if (const pid_t child = fork(); child == 0) {
        auto* store = new SqliteStore(directory);  // never closed: the process dies
        store->SetInt("LEVEL1", kLevelInTheLog);
        store->Commit();
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
    }
    if (leftover == Leftover::LogWithoutIndex) fs::remove(directory + "/prefs.db-shm");
}

// Takes away the right to write, in the child about to open the store.
void DenyWriting(Denial denial) {
    if (denial == Denial::FullDisk) {
        // No file may grow past a page, as on a full disk: the store's files are
        // larger already and its log's index is larger still. (Not nothing at
        // all: the child's messages go to a file too.)
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit page{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &page);
    }
    if (denial == Denial::LockedByAnotherProcess) return;
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
}

// Another process holding the database for itself (a second copy of the game).
class ExclusiveLock {
public:
    explicit ExclusiveLock(const std::string& directory) {
        sqlite3_open((directory + "/prefs.db").c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ExclusiveLock() { sqlite3_close(db_); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

class UnwritableStore : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableStore, PlaysFromTheStoredProgressAndSaysOnceItIsNotSaved) {
    const UnwritableCase& c = GetParam();
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    fs::create_directory(data);
    StoreProgress(data, c.leftover);
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto enterable = readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const auto& file : fs::directory_iterator(data)) fs::permissions(file.path(), readable);
    fs::permissions(dir.Path(), enterable);
    fs::permissions(data, c.denial == Denial::ReadOnlyFolder ? enterable : enterable | fs::perms::all);
    if (c.denial == Denial::FullDisk || c.denial == Denial::LockedByAnotherProcess) {
        for (const auto& file : fs::directory_iterator(data)) fs::permissions(file.path(), fs::perms::all);
    }

    std::optional<ExclusiveLock> lock;
    if (c.denial == Denial::LockedByAnotherProcess) lock.emplace(data);
    EXPECT_EXIT(
        {
            DenyWriting(c.denial);
            SqliteStore store(data);
            store.SetInt("PLAYERGEMS1", 9);
            store.Flush();
            std::exit(store.IsReadOnly() ? store.GetInt("LEVEL1", 0) : 200);
        },
        ::testing::ExitedWithCode(c.expectedLevel), kNotSaved);
    // Nothing was written, and the stored progress is as it was.
    lock.reset();
    fs::permissions(data, fs::perms::all);
    const SqliteStore reopened(data);
    EXPECT_EQ(reopened.GetInt("LEVEL1", 0), c.expectedLevel);
    EXPECT_FALSE(reopened.HasKey("PLAYERGEMS1"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableStore, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace evo
