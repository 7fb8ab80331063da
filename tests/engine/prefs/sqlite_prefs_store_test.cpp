// The SQLite store: persistence, exact floats, what reaches the disk when, and
// what happens when the disk does not cooperate.
#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/compat/bit.h"
#include "engine/core/log.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Checks the SQLite store from outside: values are written through one store, then looked at
// through another store on the same file, a plain SQLite connection or the file's bytes. Blocks in
// braces end a store's life, and so close its file, before the next step depends on it. Where the
// log matters, a LogCapture is set up before the store is opened, since opening can already report
// trouble. The later tests make the file locked, unopenable, partly unreadable, read-only or too
// new, and check both what the player keeps and what is left on disk.
TEST_F(SqlitePrefsStore, EveryKindSurvivesCloseAndReopen) {
    // Larger than the biggest page SQLite allows (65536 bytes), so the value has to span several
    // pages.
    const std::string big(100000, 'x');
    {
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Path(), path_);
        store->SetInt("int", -123456789);
        store->SetFloat("float", 0.1f);
        store->SetString("string", "ÄÖÜ \"quoted\" ; 'x'");
        store->SetString("big", big);
        store->SetInt("replaced", 1);
        store->SetInt("deleted", 2);
        for (const std::string& key : prefs_test::AwkwardKeys()) store->SetString(key, key);
        ASSERT_TRUE(store->Commit());

        // These changes follow a commit, so they replace and remove rows already in the file
        // instead of merely altering pending values.
        store->SetString("replaced", "now a string");
        store->DeleteKey("deleted");
        ASSERT_TRUE(store->Commit());
    }
    LogCapture cap;
    auto store = Open();
    EXPECT_EQ(store->GetInt("int"), -123456789);
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_EQ(store->GetString("string"), "ÄÖÜ \"quoted\" ; 'x'");
    EXPECT_EQ(store->GetString("big"), big);
    EXPECT_FALSE(store->GetInt("replaced"));
    EXPECT_EQ(store->GetString("replaced"), "now a string");
    EXPECT_FALSE(store->HasKey("deleted"));
    for (const std::string& key : prefs_test::AwkwardKeys()) EXPECT_EQ(store->GetString(key), key) << key;
    // Reopening a sound save writes no log line of any level.
    EXPECT_TRUE(cap.Entries().empty());
    EXPECT_TRUE(prefs_test::QuickCheckOk(path_));
}

TEST_F(SqlitePrefsStore, FloatsComeBackBitForBit) {
    // Covers fractions with no exact binary form, negative zero, the smallest and largest
    // magnitudes, the infinities and a NaN. The last literal, 2^24 + 1, does not fit a float's
    // 24-bit precision and is already rounded to 16777216 here.
    const float values[] = {
        0.1f,
        1.f / 3.f,
        -0.f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        engine::compat::bit_cast<float>(0x7fc01234u),  // NaN with a payload
        16777217.f,
    };
    {
        auto store = Open();
        for (std::size_t i = 0; i < std::size(values); ++i) store->SetFloat(std::to_string(i), values[i]);
        ASSERT_TRUE(store->Commit());
    }
    auto store = Open();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        std::optional<float> back = store->GetFloat(std::to_string(i));
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(back) << i;
        // Compares bits because float comparison would hide or invent differences: -0 equals 0,
        // and a NaN does not equal even itself.
        EXPECT_EQ(engine::compat::bit_cast<std::uint32_t>(*back), engine::compat::bit_cast<std::uint32_t>(values[i]))
            << i;
    }
}

TEST_F(SqlitePrefsStore, ChangesReachTheFileOnlyWhenCommitted) {
    auto writer = Open();
    writer->SetInt("kept", 1);
    writer->SetInt("dropped", 2);
    ASSERT_TRUE(writer->Commit());

    // One added, one changed and one deleted key, all pending while the reader below looks at the
    // file.
    writer->SetInt("new", 3);
    writer->SetInt("kept", 10);
    writer->DeleteKey("dropped");
    {
        // A second store opened while the writer is still open sees only what the first commit
        // wrote.
        auto reader = Open();
        EXPECT_FALSE(reader->HasKey("new"));
        EXPECT_EQ(reader->GetInt("kept"), 1);
        EXPECT_EQ(reader->GetInt("dropped"), 2);
    }
    ASSERT_TRUE(writer->Commit());
    auto reader = Open();
    EXPECT_EQ(reader->GetInt("new"), 3);
    EXPECT_EQ(reader->GetInt("kept"), 10);
    EXPECT_FALSE(reader->HasKey("dropped"));
}

TEST_F(SqlitePrefsStore, DeleteAllReachesTheFileAsOneChange) {
    auto writer = Open();
    writer->SetInt("a", 1);
    writer->SetString("b", "2");
    ASSERT_TRUE(writer->Commit());

    writer->DeleteAll();
    // Set after DeleteAll and before the commit, so the order of the two must be kept: the old
    // keys go and this one stays.
    writer->SetInt("after", 3);
    // The deletion is still pending, so another store finds the old key in the file.
    EXPECT_TRUE(Open()->HasKey("a"));
    ASSERT_TRUE(writer->Commit());

    auto reader = Open();
    EXPECT_FALSE(reader->HasKey("a"));
    EXPECT_FALSE(reader->HasKey("b"));
    EXPECT_EQ(reader->GetInt("after"), 3);
}

TEST_F(SqlitePrefsStore, PendingChangesAreCommittedWhenTheStoreCloses) {
    // The temporary store is destroyed at the end of this statement without a call to Commit, so
    // only its closing can have written the value.
    Open()->SetInt("k", 4);
    EXPECT_EQ(Open()->GetInt("k"), 4);
}

TEST_F(SqlitePrefsStore, MissingOrEmptyFilesStartAFreshStoreQuietly) {
    struct Case {
        const char* name;
        std::string path;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make)(const std::string& path);
    };
    // The last case creates a table and drops it again, which leaves a valid database file that is
    // not empty but holds no tables.
    const Case cases[] = {
        {"missing, in folders that do not exist yet", dir_.File("a/b/c/save.db"), [](const std::string&) {}},
        {"empty file", dir_.File("empty.db"), [](const std::string& p) { prefs_test::WriteBytes(p, ""); }},
        {"database with nothing in it", dir_.File("blank.db"),
         [](const std::string& p) { ASSERT_TRUE(prefs_test::RawExec(p, "CREATE TABLE t(x); DROP TABLE t;")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(c.path);
        LogCapture cap;
        {
            auto store = engine::SqlitePrefsStore::Open(c.path);
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_FALSE(store->HasKey("k"));
            store->SetInt("k", 1);
            EXPECT_TRUE(store->Commit());
        }
        // The store above has closed, so this value comes from the file, and opening a second time
        // must be as quiet as the first.
        EXPECT_EQ(engine::SqlitePrefsStore::Open(c.path)->GetInt("k"), 1);
        EXPECT_TRUE(cap.Entries().empty());
    }
}

TEST_F(SqlitePrefsStore, FailedCommitKeepsTheChangesForTheNextTry) {
    auto store = Open();
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Commit());

    // Another connection holds the write lock for longer than the store waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without waiting for a first write, so the store's
    // commits fail until the rollback below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture cap;
    // The order of these three matters for the retry: the deletion must remove both the committed
    // k and its pending new value, while the key set after it survives.
    store->SetInt("k", 2);
    store->DeleteAll();
    store->SetInt("after", 3);
    EXPECT_FALSE(store->Commit());
    // The second failure in a row adds no log line, but it is counted: the message after recovery
    // speaks of 2 failed attempts.
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(store->CommitError(), "database is locked");
    const std::string failure = "save file " + path_ +
                                " could not be written (database is locked); keeping the changes for the next try";
    EXPECT_TRUE(cap.Contains(LogLevel::Error, failure));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);  // one line for a run of failures, not one per frame
    // Reads are still answered with the pending value while the file cannot be written.
    EXPECT_EQ(store->GetInt("after"), 3);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Nothing is set again before this commit, so what it writes are the changes kept from the
    // failed tries.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->CommitError(), "");
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "save file " + path_ + " written again after 2 failed attempts"));
    store.reset();

    auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("k"));
    EXPECT_EQ(reopened->GetInt("after"), 3);
}

TEST_F(SqlitePrefsStore, UnopenablePathKeepsValuesInMemoryOnly) {
    const std::string folder = dir_.File("a-folder");
    const std::string plainFile = dir_.File("plain");
    prefs_test::fs::create_directories(folder);
    prefs_test::WriteBytes(plainFile, "not a folder");
    struct Case {
        std::string path;
        std::string reason;  // empty: whatever the system says
    };
    // The second path treats a plain file as a folder, so no save can be created below it. The
    // wording of that error comes from the system, so only the text around it is compared.
    const Case cases[] = {
        {folder, "it is not a regular file"},
        {plainFile + "/save.db", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture cap;
        auto store = engine::SqlitePrefsStore::Open(c.path);
        EXPECT_FALSE(store->IsPersistent());
        // Must hold before the last entry is read below, since an empty log has none.
        ASSERT_EQ(cap.Count(LogLevel::Error), 1);
        const std::string& line = cap.Entries().back().text;
        const std::string head = "save file " + c.path + " could not be opened (";
        const std::string tail = "); progress will not be saved this session";
        EXPECT_EQ(line.substr(0, head.size()), head);
        EXPECT_TRUE(line.ends_with(tail)) << line;
        if (!c.reason.empty()) {
            EXPECT_EQ(line, head + c.reason + tail);
        }

        store->SetInt("k", 7);
        store->SetString("s", "x");
        store->DeleteKey("s");
        EXPECT_EQ(store->GetInt("k"), 7);
        EXPECT_FALSE(store->HasKey("s"));
        // Commit reports failure because nothing reaches a disk, yet it adds no second error: the
        // one line at opening covers the whole session.
        EXPECT_FALSE(store->Commit());
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    }
    // The failed attempts must leave whatever stood at those paths as it was.
    EXPECT_TRUE(prefs_test::fs::is_directory(folder));
    EXPECT_EQ(prefs_test::ReadBytes(plainFile), "not a folder");
}

TEST_F(SqlitePrefsStore, RowsItCannotReadAreSkippedAndLeftInTheFile) {
    {
        auto store = Open();
        // The rows are first written properly and then altered with raw SQL, because the store's
        // own setters could not produce such values.
        store->SetInt("good", 1);
        store->SetInt("text-in-int", 2);
        store->SetInt("too-wide", 3);
        ASSERT_TRUE(store->Commit());
    }
    // 1099511627776 is 2^40, far outside a 32-bit int. The text in the first row is no number, and
    // kind 9 is one the store does not know.
    ASSERT_TRUE(prefs_test::RawExec(path_,
                                    "UPDATE prefs SET ivalue = 'abc' WHERE key = 'text-in-int';"
                                    "UPDATE prefs SET ivalue = 1099511627776 WHERE key = 'too-wide';"
                                    "INSERT INTO prefs(key, kind) VALUES('unknown-kind', 9);"));
    LogCapture cap;
    auto store = Open();
    EXPECT_EQ(store->GetInt("good"), 1);
    // An unreadable row counts as absent and costs one warning naming its key, while the good row
    // beside it still loads.
    for (const char* key : {"text-in-int", "too-wide", "unknown-kind"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, fmt::format("save file {}: ignored the unreadable value of key \"{}\"",
                                                                path_, key)))
            << key;
    }
    // Single bad rows are no reason to report the whole save as damaged.
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
    store->SetInt("too-wide", 4);  // writing the key again replaces the unreadable row
    ASSERT_TRUE(store->Commit());
    // Closes the store so that the checks below see the file as it was left.
    store.reset();
    EXPECT_EQ(Open()->GetInt("too-wide"), 4);
    // A row of a kind this version does not know stays as it was written.
    EXPECT_EQ(prefs_test::RawQueryInt(path_, "SELECT count(*) FROM prefs WHERE key = 'unknown-kind' AND kind = 9"), 1);
}

// A session on a read-only save leaves nothing beside it, and companions an earlier reader left
// read-only do not stop the save from being written once it is writable again.
TEST_F(SqlitePrefsStore, SaveThatWasReadOnlyIsWrittenAgainOnceWritable) {
    namespace fs = prefs_test::fs;
    {
        auto store = Open();
        store->SetString("Gold", "900");
        ASSERT_TRUE(store->Commit());
    }
    // Remembered so that the exact original mode can be put back later.
    const fs::perms writable = fs::status(path_).permissions();
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        LogCapture cap;
        auto store = Open();
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "save file " + path_ +
                                                      " could not be opened (the file is read-only); progress "
                                                      "will not be saved this session"));
        EXPECT_FALSE(store->Commit());
        EXPECT_EQ(store->CommitError(), "the file is read-only");
    }
    // Checked after the store has closed, so this covers the whole session and not just its
    // opening.
    EXPECT_FALSE(fs::exists(path_ + "-wal"));
    EXPECT_FALSE(fs::exists(path_ + "-shm"));

    // What any reader of the read-only save leaves: SQLite gives the companions it creates the
    // mode of the save.
    ASSERT_EQ(prefs_test::RawQueryInt(path_, "SELECT count(*) FROM prefs", SQLITE_OPEN_READONLY), 1);
    // Confirms the starting point for the rest of the test: both companions exist and their owner
    // cannot write them.
    for (const char* suffix : {"-wal", "-shm"}) {
        ASSERT_TRUE(fs::exists(path_ + suffix)) << suffix;
        ASSERT_EQ(fs::status(path_ + suffix).permissions() & fs::perms::owner_write, fs::perms::none) << suffix;
    }

    // Only the save itself becomes writable here. The companions keep their read-only mode, which
    // the store has to deal with when it opens.
    fs::permissions(path_, writable);
    {
        LogCapture cap;
        auto store = Open();
        // Without persistence the remaining checks would say nothing about writing, so the test
        // ends here if it is missing.
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetString("Gold"), "900");
        store->SetString("Gold", "950");
        EXPECT_TRUE(store->Commit());
        // Repairing the modes is reported as a warning, since no progress was lost.
        EXPECT_EQ(cap.Count(LogLevel::Error), 0);
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, fmt::format("save file {0}: {0}-wal and {0}-shm had been left "
                                                                "read-only by a session on the read-only save; "
                                                                "made writable again",
                                                                path_)));
        // A process the system lets write anything (tests may run as one) would write them
        // anyway; for every other player the write access must be back.
        for (const char* suffix : {"-wal", "-shm"}) {
            EXPECT_NE(fs::status(path_ + suffix).permissions() & fs::perms::owner_write, fs::perms::none) << suffix;
        }
    }
    // Opened after the writing store has closed, so the new amount must have reached the file and
    // not just that store's memory.
    EXPECT_EQ(Open()->GetString("Gold"), "950");
}

// A save a newer version wrote is neither read nor written nor moved: that version finds it
// again as it left it. The session runs on values in memory.
TEST_F(SqlitePrefsStore, SaveOfANewerVersionIsKeptAsItIs) {
    {
        auto store = Open();
        store->SetString("Gold", "900");
        ASSERT_TRUE(store->Commit());
    }
    // The newer version has moved to format 2 and keeps rows of a kind this one does not know.
    ASSERT_TRUE(prefs_test::RawExec(path_,
                                    "PRAGMA user_version = 2;"
                                    "INSERT INTO prefs(key, kind, ivalue) VALUES('Gems', 4, 12);"));
    // With no -wal file left, all changes are in the main file, so the bytes read next are the
    // complete save to compare with at the end.
    ASSERT_FALSE(prefs_test::fs::exists(path_ + "-wal"));
    const std::string original = prefs_test::ReadBytes(path_);
    const std::string reason = "written by a newer version (format 2, this version reads 1)";
    // The second session must meet the same file and give the same message, which shows that the
    // first one changed nothing.
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE(session);
        LogCapture cap;
        auto store = Open();
        EXPECT_FALSE(store->IsPersistent());
        // The old value is hidden although its row has a familiar kind: the format number alone
        // decides that nothing is read.
        EXPECT_FALSE(store->HasKey("Gold"));
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "save file " + path_ + " was " + reason +
                                                      ": kept as it is; this session starts fresh and will not "
                                                      "be saved"));
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
        // Gives the session something to save, so the failing commit below is tried with a real
        // pending change.
        store->SetString("Gold", "75");
        EXPECT_FALSE(store->Commit());
        EXPECT_EQ(store->CommitError(), "the save was " + reason);
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole database files.
    EXPECT_TRUE(prefs_test::ReadBytes(path_) == original);
    // A save that is too new must not be treated like a damaged one, so no file with an aside name
    // may lie in the folder.
    for (const auto& entry : prefs_test::fs::directory_iterator(prefs_test::fs::path(path_).parent_path())) {
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    }
}

}  // namespace
