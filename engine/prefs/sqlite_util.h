#pragma once
// Owning handles and small query helpers over the SQLite C interface.
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Each returns an SQLite result code (SQLITE_OK on success).
int SqlitePrepare(sqlite3* db, const char* sql, SqliteStatement& out);
// First column of the first row of a query that yields one.
int SqliteQueryInt(sqlite3* db, const char* sql, std::int64_t& out);
int SqliteQueryText(sqlite3* db, const char* sql, std::string& out);
// Runs fixed SQL (one or more statements, no parameters).
int SqliteExec(sqlite3* db, const char* sql);
// Steps a prepared statement once and resets it, so it can be bound and run again.
// On failure `error` receives the connection's message.
int SqliteStepOnce(sqlite3* db, sqlite3_stmt* statement, std::string& error);

// The connection's message for the last failure, or the generic text of `rc`.
std::string SqliteMessage(sqlite3* db, int rc);
// Whether a result code says the file is not a sound database (as opposed to
// being locked, unreadable or out of space).
bool SqliteMeansDamaged(int rc);

}  // namespace engine
