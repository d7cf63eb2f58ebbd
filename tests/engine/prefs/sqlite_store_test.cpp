/*
 * Checks the SQLite store against files in a temporary directory. Changes are readable at once and
 * reach prefs.db on a commit or when the store closes, so many tests close one store at the end of
 * an inner scope and open another to see what was kept. Further tests look at the files
 * themselves: the database, its "-wal" log, and the numbered ".corrupt-" copies made when a
 * database cannot be read.
 */
#include "engine/prefs/sqlite_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/log.h"
#include "tests/engine/platform/temp_dir.h"

namespace evo {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Each Open makes a new store on the same directory. The stores are locals of the test body, so
// they close before dir_ removes their files.
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override { Log::SetStderrEnabled(true); }
    std::unique_ptr<SqliteStore> Open() { return std::make_unique<SqliteStore>(dir_.Str()); }
    std::string DbPath() const { return dir_ / "prefs.db"; }

    TempDir dir_;
};

TEST_F(SqliteStoreTest, ValuesAndDeletionsSurviveReopen) {
    {
        auto store = Open();
        ASSERT_TRUE(store->IsDurable());
        store->SetInt("LEVEL1", 7);
        store->SetFloat("CAMROT1", 0.25f);
        // The quote and the SQL inside the value must be stored as plain text and come back
        // unchanged.
        store->SetString("PSEUDO1", "Zoé \"; DROP TABLE prefs; --");
        store->SetInt("gone", 3);
        store->SetInt("", 9);  // the empty key is a key like any other
        store->Commit();
        store->DeleteKey("gone");
        store->DeleteKey("");
        // No commit follows, so this value and the two deletions above depend on the store writing
        // its pending changes as it closes.
        store->SetInt("LEVEL1", 8);  // overwritten after its commit
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("LEVEL1", 0), 8);
    EXPECT_FLOAT_EQ(store->GetFloat("CAMROT1", 0), 0.25f);
    EXPECT_EQ(store->GetString("PSEUDO1", ""), "Zoé \"; DROP TABLE prefs; --");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey(""));
    // LEVEL1, CAMROT1 and PSEUDO1 are left.
    EXPECT_EQ(store->Values().size(), 3u);
}

// DeleteAll has to cover both the committed keys and beforeClear, which is still pending, yet
// spare what is set after it. Order therefore matters within the one batch written on closing.
TEST_F(SqliteStoreTest, DeleteAllThenWritesKeepsOnlyTheLaterWrites) {
    {
        auto store = Open();
        store->SetInt("BONUSmagnet", 1);
        store->SetInt("QZ_PLAYER_LAUNCH_COUNT", 4);
        store->Commit();
        store->SetInt("beforeClear", 1);
        store->DeleteAll();
        store->SetInt("afterClear", 2);
    }
    auto store = Open();
    EXPECT_EQ(store->Values().size(), 1u);
    EXPECT_EQ(store->GetInt("afterClear", 0), 2);
}

// Values are not converted between types: the int 1 read as a float gives the default -5, not 1.
// The defaults differ from the stored values, so a conversion would show.
TEST_F(SqliteStoreTest, ReadsOfAnotherTypeGiveTheDefaultAfterReopen) {
    {
        auto store = Open();
        store->SetInt("i", 1);
        store->SetFloat("f", 1.0f);
        store->SetString("s", "1");
    }
    auto store = Open();
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"i", 1, -5.0f, "dflt"},
        {"f", -5, 1.0f, "dflt"},
        {"s", -5, -5.0f, "1"},
        {"missing", -5, -5.0f, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -5), c.asInt);
        EXPECT_FLOAT_EQ(store->GetFloat(c.key, -5.0f), c.asFloat);
        EXPECT_EQ(store->GetString(c.key, "dflt"), c.asString);
    }
}

// Opening the store and committing nothing counts no transaction. Three changes then share one,
// and the count stays at 1 through an idle Commit, a Flush and the deletion of a key that was not
// there.
TEST_F(SqliteStoreTest, CommitWritesOnlyWhenSomethingChanged) {
    auto store = Open();
    store->Commit();
    EXPECT_EQ(store->CommittedTransactions(), 0);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("b");
    store->Commit();
    EXPECT_EQ(store->CommittedTransactions(), 1);
    store->Commit();
    store->Flush();
    store->DeleteKey("never-set");
    store->Commit();
    EXPECT_EQ(store->CommittedTransactions(), 1);
}

TEST_F(SqliteStoreTest, UnopenableLocationKeepsPlayingInMemory) {
    LogCapture log;
    // The parent folder "missing" does not exist, so the database file cannot be created there.
    SqliteStore store((dir_.Path() / "missing" / "dir").string());
    EXPECT_FALSE(store.IsDurable());
    EXPECT_TRUE(log.Contains(store.Path()));
    store.SetInt("a", 1);
    store.Commit();
    store.Flush();
    EXPECT_EQ(store.GetInt("a", 0), 1);
    EXPECT_EQ(store.CommittedTransactions(), 0);
}

// A valid database holding enough keys to span several pages.
std::string MakeValidDatabase(const TempDir& scratch) {
    {
        // The inner scope closes the store before the file is read, since rows still pending or
        // only in the log would be absent from prefs.db.
        SqliteStore store(scratch.Str());
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(64, 'x'));
    }
    return ReadFile(scratch / "prefs.db");
}

TEST_F(SqliteStoreTest, UnreadableFileIsMovedAsideAndPlayStartsFromDefaults) {
    TempDir scratch;
    const std::string valid = MakeValidDatabase(scratch);
    // Half of more than 8192 bytes is more than 4096, so the file cut in half still starts with a
    // full SQLite header and its damage lies further on.
    ASSERT_GT(valid.size(), 8192u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", std::string(5000, '\x5a')},
        {"truncated header", valid.substr(0, 60)},
        {"truncated half", valid.substr(0, valid.size() / 2)},
        {"header only", valid.substr(0, 100) + std::string(4000, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir / "prefs.db", c.bytes);
        // SQLite finds a log by the database's name, so this one has to move along with the old
        // file and not stay beside the new one.
        WriteFile(dir / "prefs.db-wal", "stale log");
        // With number 1 taken, the next copy must become number 2 and leave this one as it is.
        WriteFile(dir / "prefs.db.corrupt-1", "an earlier one");
        LogCapture log;
        {
            SqliteStore store(dir.Str());
            EXPECT_TRUE(store.IsDurable());
            EXPECT_TRUE(store.Values().empty());
            EXPECT_EQ(log.Count("warning: preference file '" + store.Path() + "'"), 1) << log.Text();
            store.SetInt("LEVEL1", 2);
        }
        // The player's file is kept, byte for byte, with its log beside it.
        EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-2"), c.bytes);
        EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-2-wal"), "stale log");
        EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-1"), "an earlier one");
        // The capture is still running, so the check for errors below covers this second opening
        // as well.
        SqliteStore reopened(dir.Str());
        EXPECT_EQ(reopened.GetInt("LEVEL1", 0), 2);
        EXPECT_FALSE(log.Contains("error:")) << log.Text();
    }
}

TEST_F(SqliteStoreTest, TheLogStaysSmallOverALongSession) {
    auto store = Open();
    std::uintmax_t largest = 0;
    // A long session: every frame that wrote commits, and pause never comes.
    for (int frame = 0; frame < 3000; ++frame) {
        // Fifty keys are reused, so the database itself stays small. The letter changes at each
        // rewrite: key0 gets 'a' at frame 0 and 'y' at frame 50, since 50 % 26 is 24. The values
        // alone add up to 3000 * 200 = 600000 bytes, more than the 524288 allowed for the log.
        store->SetString("key" + std::to_string(frame % 50), std::string(200, static_cast<char>('a' + frame % 26)));
        store->Commit();
        // Measured after each commit, because the peak matters and not the size at the end.
        largest = std::max(largest, fs::file_size(DbPath() + "-wal"));
    }
    EXPECT_LT(largest, 512u * 1024u) << "the log is folded back into the database as it goes";
}

// An empty log holds no changes and SQLite can rebuild the index from a log, so neither is worth
// keeping with the copy. A log with content is kept, as the test of unreadable files shows.
TEST_F(SqliteStoreTest, AMovedCopyKeepsNoEmptyLogOrIndexBesideIt) {
    WriteFile(DbPath(), std::string(5000, '\x5a'));
    WriteFile(DbPath() + "-wal", "");
    WriteFile(DbPath() + "-shm", std::string(32768, '\0'));
    LogCapture log;
    { Open()->SetInt("LEVEL1", 3); }
    EXPECT_EQ(ReadFile(DbPath() + ".corrupt-1"), std::string(5000, '\x5a'));
    EXPECT_FALSE(fs::exists(DbPath() + ".corrupt-1-wal"));
    EXPECT_FALSE(fs::exists(DbPath() + ".corrupt-1-shm"));
    EXPECT_EQ(Open()->GetInt("LEVEL1", 0), 3);
}

}  // namespace
}  // namespace evo
