/*
 * Wraps the SQLite C calls so that handles are released by their owners and single-value queries
 * come down to a result code and an out parameter. The query helpers finalize their statement on
 * return, while SqliteStepOnce serves statements that are kept and run again.
 */
#include "engine/prefs/sqlite_util.h"

#include <sqlite3.h>

namespace engine {

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

int SqlitePrepare(sqlite3* db, const char* sql, SqliteStatement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    // Replaced on failure too: raw is then null, so out ends up empty.
    out.reset(raw);
    return rc;
}

namespace {

// Steps to the first row; SQLITE_ROW on success.
int FirstRow(sqlite3* db, const char* sql, SqliteStatement& statement) {
    int rc = SqlitePrepare(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    // A query without a row counts as an error, and the caller's out value stays unchanged.
    return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
}

}  // namespace

int SqliteQueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    SqliteStatement statement;
    int rc = FirstRow(db, sql, statement);
    if (rc != SQLITE_ROW) return rc;
    out = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

int SqliteQueryText(sqlite3* db, const char* sql, std::string& out) {
    SqliteStatement statement;
    int rc = FirstRow(db, sql, statement);
    if (rc != SQLITE_ROW) return rc;
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    int bytes = sqlite3_column_bytes(statement.get(), 0);
    out.assign(text ? reinterpret_cast<const char*>(text) : "", static_cast<std::size_t>(bytes));
    return SQLITE_OK;
}

int SqliteExec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int SqliteStepOnce(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    int rc = sqlite3_step(statement);
    // The message is taken before the reset, another call on this connection that can change its
    // error state.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) error = SqliteMessage(db, rc);
    sqlite3_reset(statement);
    return rc;
}

std::string SqliteMessage(sqlite3* db, int rc) {
    if (db && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

bool SqliteMeansDamaged(int rc) {
    // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace engine
