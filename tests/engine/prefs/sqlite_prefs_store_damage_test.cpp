// A save file that is not a valid store is moved aside untouched and the game
// starts on a fresh store.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using prefs_test::fs::file_size;
using prefs_test::QuickCheckOk;
using prefs_test::ReadBytes;
using prefs_test::WriteBytes;

// 2024-03-05 07:08:09 UTC: the moment in every aside name below.
constexpr engine::UtcMicros kNow = 1709622489LL * 1000000;

// Replaces the wall clock for one scope, so the time in the aside names is known in advance. The
// destructor uninstalls it, since the global clock would otherwise keep pointing at a dead member.
class FixedWallClock {
public:
    FixedWallClock() { engine::Clock::SetWall(&clock_); }
    ~FixedWallClock() { engine::Clock::SetWall(nullptr); }

private:
    engine::ManualWallClock clock_{kNow};
};

// A real store big enough to span many pages, closed so that everything sits in the main file.
void WriteRealStore(const std::string& path) {
    auto store = engine::SqlitePrefsStore::Open(path);
    // The values alone come to 400 * 300 = 120000 bytes. Keys and page overhead bring the file
    // past the 32 pages asserted below.
    for (int i = 0; i < 400; ++i) store->SetString(fmt::format("key_{}", i), std::string(300, 'a' + i % 26));
    ASSERT_TRUE(store->Commit());
    // Closing the last connection lets SQLite fold the write-ahead log into the main file and
    // delete it. The callers damage the main file only, so no data may remain beside it.
    store.reset();
    ASSERT_FALSE(prefs_test::fs::exists(path + "-wal"));
    ASSERT_GT(file_size(path), 32u * 4096u);
}

// A small store whose key index no longer matches its rows: the text of one key is changed in
// the index page only, so every page is still well formed and SQLite's quick check passes. A
// store that took it for sound would give "Gold" a second row on its next write.
void WriteIndexDamagedStore(const std::string& path) {
    {
        auto store = engine::SqlitePrefsStore::Open(path);
        store->SetString("Diamond", "0");
        store->SetString("Gold", "75");
        store->SetInt("WORLD_ID", 1);
        ASSERT_TRUE(store->Commit());
    }
    const std::int64_t indexPage =
        prefs_test::RawQueryInt(path, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
    const std::int64_t pageSize = prefs_test::RawQueryInt(path, "PRAGMA page_size");
    ASSERT_GT(indexPage, 1);
    std::string bytes = ReadBytes(path);
    const std::size_t at = bytes.find("Gold", static_cast<std::size_t>((indexPage - 1) * pageSize));
    ASSERT_LT(at, static_cast<std::size_t>(indexPage * pageSize));
    bytes[at + 3] = 'f';  // "Golf" still sorts between its neighbours
    WriteBytes(path, bytes);
    ASSERT_TRUE(QuickCheckOk(path));
}

// The suffix is kNow written as UTC date and time, so it changes together with that constant.
std::string FreshAside(const std::string& path) { return path + ".damaged-20240305-070809"; }

// Spells out the whole log message, so rewording it in the store means changing it here as well.
std::string MovedLine(const std::string& path, const std::string& aside) {
    return "save file " + path + " is not a valid save store; moved it to " + aside + " and started a fresh save";
}

TEST_F(SqlitePrefsStore, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        bool companions;  // garbage -wal and -shm files lie beside it
    };
    const Case cases[] = {
        {"garbage bytes", [](const std::string& p) { WriteBytes(p, prefs_test::PseudoRandomBytes(8192, 7)); }, true},
        {"truncated store",
         [](const std::string& p) {
             WriteRealStore(p);
             prefs_test::fs::resize_file(p, file_size(p) / 2);
             ASSERT_FALSE(QuickCheckOk(p));
         },
         false},
        {"store with a page overwritten",
         [](const std::string& p) {
             WriteRealStore(p);
             std::string bytes = ReadBytes(p);
             const std::string junk = prefs_test::PseudoRandomBytes(4096, 11);
             bytes.replace(bytes.size() / 2 / 4096 * 4096, junk.size(), junk);
             WriteBytes(p, bytes);
             ASSERT_FALSE(QuickCheckOk(p));
         },
         false},
        {"store whose key index has lost a key", WriteIndexDamagedStore, false},
        {"another program's database",
         [](const std::string& p) {
             ASSERT_TRUE(prefs_test::RawExec(p,
                                             "CREATE TABLE inventory(item TEXT, count INTEGER);"
                                             "INSERT INTO inventory VALUES('key_0', 3);"));
             ASSERT_TRUE(QuickCheckOk(p));
         },
         false},
    };
    FixedWallClock clock;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.File(fmt::format("case{}/save.db", ++n));
        prefs_test::fs::create_directories(prefs_test::fs::path(path).parent_path());
        c.make(path);
        if (c.companions) {
            WriteBytes(path + "-wal", prefs_test::PseudoRandomBytes(1000, 1));
            WriteBytes(path + "-shm", prefs_test::PseudoRandomBytes(1000, 2));
        }
        const std::string original = ReadBytes(path);
        const std::string aside = FreshAside(path);

        LogCapture cap;
        {
            auto store = engine::SqlitePrefsStore::Open(path);
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_FALSE(store->HasKey("key_0"));
            store->SetInt("fresh", 1);
            EXPECT_TRUE(store->Commit());
        }
        EXPECT_TRUE(cap.Contains(LogLevel::Error, MovedLine(path, aside)));
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
        EXPECT_TRUE(ReadBytes(aside) == original);
        if (c.companions) {
            EXPECT_TRUE(ReadBytes(aside + "-wal") == prefs_test::PseudoRandomBytes(1000, 1));
            // The -shm file is SQLite's scratch index, rebuilt by whoever reads the
            // file, so only its move is checked.
            EXPECT_TRUE(prefs_test::fs::exists(aside + "-shm"));
        }

        LogCapture reopenCap;
        EXPECT_EQ(engine::SqlitePrefsStore::Open(path)->GetInt("fresh"), 1);
        EXPECT_TRUE(reopenCap.Entries().empty());
    }
}

TEST_F(SqlitePrefsStore, TakenAsideNameGetsACounter) {
    FixedWallClock clock;
    const std::string aside = FreshAside(path_);
    WriteBytes(aside, "an earlier damaged save");
    // Only the companion of the "-2" name exists, not the main file. That still makes the name
    // taken, because moving a save there could mix it with a foreign -wal file, so the counter
    // goes on to 3.
    WriteBytes(aside + "-2-wal", "a companion of another one");
    WriteBytes(path_, "garbage");

    LogCapture cap;
    auto store = engine::SqlitePrefsStore::Open(path_);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, MovedLine(path_, aside + "-3")));
    // The damaged save lands under the free name, and the two files from before keep their
    // content.
    EXPECT_EQ(ReadBytes(aside + "-3"), "garbage");
    EXPECT_EQ(ReadBytes(aside), "an earlier damaged save");
    EXPECT_EQ(ReadBytes(aside + "-2-wal"), "a companion of another one");
}

}  // namespace
