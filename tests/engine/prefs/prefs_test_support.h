#pragma once
// Shared by the preference store tests: a scratch folder per test, file bytes,
// direct looks at SQLite files, and the SqlitePrefsStore fixture.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/sqlite_prefs_store.h"

namespace prefs_test {

namespace fs = std::filesystem;

// A folder of its own for one test under the run's temp folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        static int counter = 0;
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("warden-prefs-{}-{}-{}", getpid(), ++counter, info ? info->name() : "");
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = fs::path(testing::TempDir()) / name;
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string PseudoRandomBytes(std::size_t count, std::uint32_t seed) {
    std::string bytes(count, '\0');
    for (char& c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// Runs SQL on a file directly, as another program would.
inline bool RawExec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// First column of the first row of a query run on a file directly (-1 when it fails).
inline std::int64_t RawQueryInt(const std::string& path, const char* sql,
                                int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

// Whether SQLite itself finds the file a sound database.
inline bool QuickCheckOk(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr) == SQLITE_OK &&
              sqlite3_step(s) == SQLITE_ROW &&
              std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok" &&
              sqlite3_step(s) == SQLITE_DONE;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ok;
}

// Keys that would break a store that pasted keys into SQL or cut them at a NUL.
inline std::vector<std::string> AwkwardKeys() {
    using namespace std::string_literals;
    return {"'; DROP TABLE prefs; --", "say \"hi\"", "a;b;c", "?1", "%_*", "ключ", "鍵🔑", "",
            "nul\0inside"s, "nul"};
}

}  // namespace prefs_test

// Fixture of the SqlitePrefsStore suite (one class for every file of the suite).
class SqlitePrefsStore : public testing::Test {
protected:
    std::unique_ptr<engine::SqlitePrefsStore> Open() const { return engine::SqlitePrefsStore::Open(path_); }

    prefs_test::ScratchDir dir_;
    std::string path_ = dir_.File("save.db");
};
