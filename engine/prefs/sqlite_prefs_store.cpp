/*
 * Keeps preferences in a memory cache and writes the changes to SQLite in batches. Open first
 * makes the path usable, then connects, creates the schema if needed, fills the cache and prepares
 * the statements; if a step fails, the store is stripped back to an empty cache without a
 * connection. Reads touch only the cache. Writes and deletes change the cache and queue iterators
 * into it in dirty_, which Commit turns into one transaction. The queue and the flags are reset
 * only after that transaction succeeds, so a failed commit is retried in full.
 */
#include "engine/prefs/sqlite_prefs_store.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "engine/core/compat/bit.h"
#include "engine/core/log.h"
#include "engine/prefs/save_file_access.h"
#include "engine/prefs/save_file_aside.h"
#include "engine/prefs/save_file_check.h"
#include "engine/prefs/sqlite_memory.h"
#include "engine/prefs/sqlite_prefs_format.h"

namespace engine {
namespace {

using prefs_format::Kind;

enum class Prepared {
    Ready,   // our store of this version, or nothing yet
    Newer,   // a newer version's save, left exactly as it is
    Failed,  // the path cannot be used
};

// Returns true once the path is free for a new store. The rename error goes to a separate string
// so that the caller receives one sentence holding both the reason and the cause.
bool MoveDamagedAside(const std::string& path, const std::string& detail, std::string& error) {
    Log::Info(fmt::format("save file {} failed its check: {}", path, detail));
    std::string moveError;
    std::optional<std::string> aside = MoveSaveFileAside(path, moveError);
    if (!aside) {
        error = fmt::format("it is not a valid save store and could not be moved aside: {}", moveError);
        return false;
    }
    Log::Error(fmt::format("save file {} is not a valid save store; moved it to {} and started a fresh save",
                           path, *aside));
    return true;
}

// Makes the path ready for the store: parent folders exist, companions are writable, and
// whatever sits at the path is our store, nothing, a newer version's save, or has been moved
// aside. `error` says why when it is not Ready.
Prepared PrepareSaveFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    // A bare file name such as "save.db" has an empty parent path, and there is no folder to
    // create for it.
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec) {
            error = fmt::format("cannot create folder {}: {}", parent.string(), ec.message());
            return Prepared::Failed;
        }
    }
    // Told before SQLite opens it: even a read-only connection leaves companions beside the
    // file, and they would keep the mode of the read-only save.
    if (fs::status(path, ec).type() == fs::file_type::regular && !MayWriteFile(path)) {
        error = "the file is read-only";
        return Prepared::Failed;
    }
    // Also before SQLite opens it, so that no connection starts on a companion it may only read.
    const std::vector<std::string> repaired = RepairReadOnlyCompanions(path, error);
    if (!repaired.empty()) {
        Log::Warning(fmt::format("save file {}: {} had been left read-only by a session on the read-only save; "
                                 "made writable again",
                                 path, fmt::join(repaired, " and ")));
    }
    // Success is judged by the error text, so the caller must pass in an empty string. The list of
    // repaired files cannot tell: it may hold the -wal even though the -shm then failed.
    if (!error.empty()) return Prepared::Failed;
    SaveFileCheck check = CheckSaveFile(path);
    switch (check.state) {
        case SaveFileState::Fresh:
        case SaveFileState::Store: break;
        case SaveFileState::Newer: error = check.detail; return Prepared::Newer;
        case SaveFileState::Unusable: error = check.detail; return Prepared::Failed;
        case SaveFileState::Damaged:
            // After a successful move nothing is left at the path, so Ready lets Connect create a
            // new file there.
            return MoveDamagedAside(path, check.detail, error) ? Prepared::Ready : Prepared::Failed;
    }
    return Prepared::Ready;
}

// The text must be fetched before the byte count, because sqlite3_column_text may convert the
// value and so change its length. Building the string from the count also keeps embedded NUL
// characters. A NULL column gives an empty string.
std::string ColumnString(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    int bytes = sqlite3_column_bytes(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : std::string();
}

// The value of one stored row, or nothing when the row does not hold a value of its kind.
std::optional<PrefsValue> ReadRowValue(sqlite3_stmt* s) {
    // Column numbers follow the SELECT in LoadCache: 0 key, 1 kind, 2 ivalue, 3 fvalue, 4 svalue.
    const int kind = sqlite3_column_int(s, 1);
    const bool hasInt = sqlite3_column_type(s, 2) == SQLITE_INTEGER;
    switch (static_cast<Kind>(kind)) {
        case Kind::Int: {
            if (!hasInt) return std::nullopt;
            std::int64_t v = sqlite3_column_int64(s, 2);
            // SQLite integers have 64 bits. A stored 2147483648 is one past the int32 maximum and
            // is rejected here; a plain cast would turn it into a negative number.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return PrefsValue(static_cast<std::int32_t>(v));
        }
        case Kind::Float: {
            // The bit pattern in ivalue takes precedence over fvalue. For -0.0 it is 2147483648,
            // which the cast to uint32 keeps intact before it is reinterpreted as a float.
            if (hasInt)
                return PrefsValue(
                    engine::compat::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(s, 2))));
            const int type = sqlite3_column_type(s, 3);
            // Reached only when ivalue holds no integer. An INTEGER is accepted as well as a
            // FLOAT, since a whole number in fvalue may be reported as either.
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return PrefsValue(static_cast<float>(sqlite3_column_double(s, 3)));
        }
        case Kind::String: {
            if (sqlite3_column_type(s, 4) == SQLITE_NULL) return std::nullopt;
            return PrefsValue(ColumnString(s, 4));
        }
    }
    // A kind outside 1 to 3 matches no case and ends up here.
    return std::nullopt;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path) : path_(std::move(path)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    // A store without a connection has nothing to write. The result of this last commit is not
    // returned to anyone; a failure shows only in the log.
    if (db_ && (!dirty_.empty() || clearPending_)) Commit();
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path) {
    // Has to run before PrepareSaveFile, whose check opens a connection and thereby starts SQLite;
    // after that the allocator can no longer be replaced.
    UseSqlitePooledMemory();
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path));
    std::string error;
    const Prepared prepared = PrepareSaveFile(path, error);
    // Connect runs only for a Ready path, so a newer save is never opened for writing.
    if (prepared == Prepared::Ready && store->Connect(error)) return store;
    // Connect may have failed after opening the file or loading some rows. Dropping all of it
    // makes IsPersistent() false and starts the session with no values.
    store->Disconnect();
    if (prepared == Prepared::Newer) {
        // Not moved aside either: the newer version finds it where it left it.
        store->openError_ = "the save was " + error;
        Log::Error(fmt::format("save file {} was {}: kept as it is; this session starts fresh and will not be saved",
                               path, error));
    } else {
        store->openError_ = error;
        Log::Error(fmt::format("save file {} could not be opened ({}); progress will not be saved this session",
                               path, error));
    }
    return store;
}

bool SqlitePrefsStore::Connect(std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails, and it must still be closed, so
    // db_ takes it before the result is looked at.
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        error = SqliteMessage(raw, rc);
        return false;
    }
    // SQLite quietly opens a file it may not write read-only; every commit would fail.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        error = "the file is read-only";
        return false;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, prefs_format::kBusyTimeoutMs);

    std::string mode;
    if ((rc = SqliteQueryText(raw, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK ||
        (rc = SqliteExec(raw, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) {
        error = SqliteMessage(raw, rc);
        return false;
    }
    if (mode != "wal") Log::Warning(fmt::format("save file {} runs in journal mode {}, not wal", path_, mode));
    // The order matters: reading the rows and preparing the statements both need the prefs table
    // to exist.
    return CreateSchemaIfNew(error) && LoadCache(error) && PrepareStatements(error);
}

// Statements go before the connection they were prepared on. dirty_ holds iterators into cache_,
// so the two are emptied together.
void SqlitePrefsStore::Disconnect() {
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
    cache_.clear();
    dirty_.clear();
    clearPending_ = false;
}

bool SqlitePrefsStore::CreateSchemaIfNew(std::string& error) {
    sqlite3* db = db_.get();
    std::int64_t applicationId = 0;
    int rc = SqliteQueryInt(db, "PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK && applicationId == prefs_format::kApplicationId) return true;
    if (rc == SQLITE_OK) {
        // The table and both header numbers are written in one transaction. A process killed
        // midway leaves a database with no objects and zero ids, which CheckSaveFile reports as
        // Fresh, and not a table without its application id, which it would report as Damaged.
        const std::string sql =
            fmt::format("BEGIN IMMEDIATE; {}; PRAGMA application_id={}; PRAGMA user_version={}; COMMIT",
                        prefs_format::kCreateTable, prefs_format::kApplicationId, prefs_format::kSchemaVersion);
        rc = SqliteExec(db, sql.c_str());
    }
    if (rc == SQLITE_OK) return true;
    error = SqliteMessage(db, rc);
    // The message is taken first because ROLLBACK would replace the connection's last error.
    // Autocommit is off only while a transaction is open, so a failure before BEGIN took effect
    // skips the rollback.
    if (!sqlite3_get_autocommit(db)) SqliteExec(db, "ROLLBACK");
    return false;
}

bool SqlitePrefsStore::LoadCache(std::string& error) {
    SqliteStatement select;
    int rc = SqlitePrepare(db_.get(), "SELECT key, kind, ivalue, fvalue, svalue FROM prefs", select);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            std::string key = ColumnString(select.get(), 0);
            std::optional<PrefsValue> value = ReadRowValue(select.get());
            if (!value) {
                // The row stays in the file untouched; the key reads as absent.
                Log::Warning(fmt::format("save file {}: ignored the unreadable value of key \"{}\"", path_, key));
                // A later Set of this key still replaces the row, since upsert_ inserts or
                // replaces by primary key.
                continue;
            }
            cache_.insert_or_assign(std::move(key), Entry{std::move(*value), true, false});
        }
    }
    // A failed prepare skips the loop and leaves its own code in rc, so this one test covers both
    // preparing and stepping.
    if (rc == SQLITE_DONE) return true;
    error = SqliteMessage(db_.get(), rc);
    return false;
}

bool SqlitePrefsStore::PrepareStatements(std::string& error) {
    sqlite3* db = db_.get();
    // Prepared once per connection and reused by each commit. BEGIN IMMEDIATE takes the write lock
    // at the start, so a competing writer is met before any row has been changed.
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        int rc = SqlitePrepare(db, sql, *statement);
        if (rc != SQLITE_OK) {
            error = SqliteMessage(db, rc);
            return false;
        }
    }
    return true;
}

template <typename T>
std::optional<T> SqlitePrefsStore::Get(std::string_view key) const {
    auto it = cache_.find(key);
    // An entry waiting for its row to be deleted is still in the map but must read as absent.
    if (it == cache_.end() || !it->second.present) return std::nullopt;
    return PrefsValueAs<T>(it->second.value);
}

// Stores a value and queues it unless the same value is already present. A new entry skips the
// comparison, so its first value is queued even if it equals the default one. An entry waiting for
// deletion skips it too and becomes present again.
template <typename T>
void SqlitePrefsStore::Put(std::string_view key, T value) {
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        it = cache_.emplace(std::string(key), Entry{}).first;
    } else if (it->second.present && PrefsValueEquals(it->second.value, value)) {
        return;  // already stored or already pending
    }
    PrefsValueAssign(it->second.value, value);
    it->second.present = true;
    MarkDirty(it);
}

void SqlitePrefsStore::MarkDirty(Cache::iterator it) {
    // The dirty flag keeps each entry in dirty_ at most once, however often it changes between
    // commits; Commit relies on this when it erases entries. Without a connection nothing is
    // queued, as no commit would ever empty the list.
    if (!db_ || it->second.dirty) return;
    it->second.dirty = true;
    // Map iterators stay valid while other entries are inserted or erased, so they can wait here
    // until the commit.
    dirty_.push_back(it);
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
    auto it = cache_.find(key);
    return it != cache_.end() && it->second.present;
}

std::optional<std::int32_t> SqlitePrefsStore::GetInt(std::string_view key) const {
    return Get<std::int32_t>(key);
}
std::optional<float> SqlitePrefsStore::GetFloat(std::string_view key) const { return Get<float>(key); }
std::optional<std::string> SqlitePrefsStore::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

void SqlitePrefsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void SqlitePrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, value); }

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    if (it == cache_.end() || !it->second.present) return;
    // With no file there is no row to remove, so the entry can go at once. Otherwise it stays as a
    // marker that tells WritePending to delete the row.
    if (!db_) {
        cache_.erase(it);
        return;
    }
    it->second.present = false;
    MarkDirty(it);
}

void SqlitePrefsStore::DeleteAll() {
    // Both containers must be cleared together, or dirty_ would keep iterators to destroyed
    // entries. Earlier queued changes need no writing, because the pending clear removes their
    // rows anyway.
    cache_.clear();
    dirty_.clear();
    clearPending_ = db_ != nullptr;
}

bool SqlitePrefsStore::Commit() {
    if (!db_) return false;
    if (dirty_.empty() && !clearPending_) return true;
    std::string error;
    if (!WritePending(error)) {
        ReportCommitFailure(error);
        return false;
    }
    // Runs only after the transaction has been committed. Erasing one entry leaves the other
    // queued iterators valid, and no entry is queued twice.
    for (Cache::iterator it : dirty_) {
        if (it->second.present) {
            it->second.dirty = false;
        } else {
            cache_.erase(it);
        }
    }
    dirty_.clear();
    clearPending_ = false;
    if (failedCommits_ > 0) {
        Log::Info(fmt::format("save file {} written again after {} failed attempts", path_, failedCommits_));
        failedCommits_ = 0;
        lastCommitError_.clear();
    }
    return true;
}

// Writes everything pending in one transaction and leaves none open on failure. It does not touch
// dirty_ or clearPending_; Commit does that on success.
bool SqlitePrefsStore::WritePending(std::string& error) {
    sqlite3* db = db_.get();
    int rc = SqliteStepOnce(db, begin_.get(), error);
    if (rc != SQLITE_DONE) return false;
    // The clear has to precede the entries. After SetInt("a"), DeleteAll and SetInt("b"), the
    // table is emptied and then "b" is inserted; the other way round "b" would be lost.
    bool ok = !clearPending_ || SqliteStepOnce(db, deleteAll_.get(), error) == SQLITE_DONE;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) ok = WriteEntry((*it)->first, (*it)->second, error);
    if (ok) ok = SqliteStepOnce(db, commit_.get(), error) == SQLITE_DONE;
    // SQLite rolls back by itself on some errors, such as a full disk, and a second ROLLBACK would
    // then fail. If the transaction is still open it must be ended, or the next BEGIN would be
    // refused. The separate string keeps the first error for the report.
    if (!ok && !sqlite3_get_autocommit(db)) {
        std::string ignored;
        SqliteStepOnce(db, rollback_.get(), ignored);
    }
    return ok;
}

bool SqlitePrefsStore::WriteEntry(const std::string& key, const Entry& entry, std::string& error) {
    sqlite3* db = db_.get();
    const int keyBytes = static_cast<int>(key.size());
    if (!entry.present) {
        // SQLITE_STATIC makes SQLite use the bytes in place. They belong to the cache entry, which
        // does not change before the step below has finished.
        sqlite3_bind_text(delete_.get(), 1, key.data(), keyBytes, SQLITE_STATIC);
        return SqliteStepOnce(db, delete_.get(), error) == SQLITE_DONE;
    }
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text(s, 1, key.data(), keyBytes, SQLITE_STATIC);
    // Bindings survive from one execution to the next. Without these resets an integer written
    // after a string would carry the earlier text in svalue.
    sqlite3_bind_null(s, 3);
    sqlite3_bind_null(s, 4);
    sqlite3_bind_null(s, 5);
    if (const auto* i = std::get_if<std::int32_t>(&entry.value)) {
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int64(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&entry.value)) {
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Float));
        // The bits go through uint32 so that they are stored as a non-negative integer: 1.0f
        // becomes 1065353216. ReadRowValue reverses this, and the REAL in fvalue is its fallback.
        sqlite3_bind_int64(s, 3, engine::compat::bit_cast<std::uint32_t>(*f));
        sqlite3_bind_double(s, 4, static_cast<double>(*f));
    } else {
        const std::string& text = std::get<std::string>(entry.value);
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::String));
        sqlite3_bind_text(s, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return SqliteStepOnce(db, s, error) == SQLITE_DONE;
}

// Without a connection the reason is the one Open recorded; with one it is the last failed write,
// or empty once a commit has succeeded again.
std::string SqlitePrefsStore::CommitError() const { return db_ ? lastCommitError_ : openError_; }

void SqlitePrefsStore::ReportCommitFailure(const std::string& error) {
    ++failedCommits_;
    // One line per run of identical failures: a full disk must not flood the log every frame.
    if (failedCommits_ == 1 || error != lastCommitError_) {
        Log::Error(fmt::format("save file {} could not be written ({}); keeping the changes for the next try",
                               path_, error));
    }
    lastCommitError_ = error;
}

}  // namespace engine
