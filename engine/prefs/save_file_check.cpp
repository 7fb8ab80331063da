#include "engine/prefs/save_file_check.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>

#include "engine/prefs/sqlite_prefs_format.h"
#include "engine/prefs/sqlite_util.h"

namespace engine {
namespace {

// Only codes for a corrupt or non-database file count as damage. A lock or an I/O error gives
// Unusable, and the store then leaves the file where it is.
SaveFileCheck Failed(sqlite3* db, int rc) {
    return {SqliteMeansDamaged(rc) ? SaveFileState::Damaged : SaveFileState::Unusable,
            SqliteMessage(db, rc)};
}

SaveFileCheck Damaged(std::string detail) { return {SaveFileState::Damaged, std::move(detail)}; }

// False has two meanings, told apart by rc: an error code is a failed query, SQLITE_OK means a
// needed column is absent. A missing table yields no rows rather than an error, so it ends as the
// second case.
bool HasPrefsColumns(sqlite3* db, int& rc) {
    SqliteStatement statement;
    rc = SqlitePrepare(db, "SELECT name FROM pragma_table_info('prefs')", statement);
    if (rc != SQLITE_OK) return false;
    std::set<std::string> columns;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement.get(), 0);
        if (name) columns.emplace(reinterpret_cast<const char*>(name));
    }
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    for (const char* needed : {"key", "kind", "ivalue", "fvalue", "svalue"}) {
        if (!columns.count(needed)) return false;
    }
    return true;
}

}  // namespace

SaveFileCheck CheckSaveFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return {SaveFileState::Fresh, {}};
    if (ec) return {SaveFileState::Unusable, ec.message()};
    if (!fs::is_regular_file(status)) return {SaveFileState::Unusable, "it is not a regular file"};
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return {SaveFileState::Unusable, ec.message()};
    if (size == 0) return {SaveFileState::Fresh, {}};

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return Failed(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, prefs_format::kBusyTimeoutMs);

    std::int64_t applicationId = 0;
    std::int64_t userVersion = 0;
    std::int64_t objects = 0;
    if ((rc = SqliteQueryInt(raw, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = SqliteQueryInt(raw, "PRAGMA user_version", userVersion)) != SQLITE_OK ||
        (rc = SqliteQueryInt(raw, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK)
        return Failed(raw, rc);

    // A database with nothing in it holds nothing to keep (for instance one
    // interrupted before its first table was written).
    if (objects == 0 && applicationId == 0 && userVersion == 0) return {SaveFileState::Fresh, {}};
    if (applicationId != prefs_format::kApplicationId)
        return Damaged(fmt::format("it is not a save store (application id {})", applicationId));
    // A newer layout may look damaged to this version; nothing in it is judged here.
    if (userVersion > prefs_format::kSchemaVersion) {
        return {SaveFileState::Newer,
                fmt::format("written by a newer version (format {}, this version reads {})", userVersion,
                            prefs_format::kSchemaVersion)};
    }
    if (!HasPrefsColumns(raw, rc)) {
        if (rc != SQLITE_OK) return Failed(raw, rc);
        return Damaged("it has no usable prefs table");
    }

    // The full check, not the quick one: only it compares the key index with the rows, and a
    // save whose index has lost a key would be given a second row for that key. A save is a
    // few pages, so the whole check costs next to nothing.
    std::string verdict;
    if ((rc = SqliteQueryText(raw, "PRAGMA integrity_check(1)", verdict)) != SQLITE_OK) return Failed(raw, rc);
    if (verdict != "ok") return Damaged("integrity check: " + verdict);
    return {SaveFileState::Store, {}};
}

}  // namespace engine
