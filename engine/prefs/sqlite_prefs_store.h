#pragma once
// The save: a preference store kept in one SQLite table. Every value is loaded
// into memory when the store opens and read from there; writes change the
// memory copy and mark the key dirty, and Commit writes all dirty keys in one
// transaction. The file runs in WAL mode with synchronous=NORMAL, so a commit
// survives the process being killed at any later moment.
//
// Open never fails: a file that is not a valid store is moved aside and a
// fresh store started; a path that cannot be used at all (a read-only file
// among others) gives a store that keeps values in memory only
// (IsPersistent() false, Commit() false). So does a save written by a newer
// version, which is kept exactly as it is for that version to open again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs_store.h"
#include "engine/prefs/prefs_value.h"
#include "engine/prefs/sqlite_util.h"

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
public:
    // Creates missing parent folders.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path);
    // Commits what is still pending.
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::optional<std::int32_t> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Nothing pending costs nothing. On failure logs one error line per run of
    // failures and keeps every change pending for the next call.
    bool Commit() override;
    // Why the last Commit failed: the write's error, or why the file could not be opened.
    std::string CommitError() const override;

    std::string Path() const { return path_; }
    // False when the file could not be opened and values live in memory only.
    bool IsPersistent() const { return db_ != nullptr; }

private:
    struct Entry {
        PrefsValue value;
        bool present = true;  // false: deleted, waiting for the commit that removes the row
        bool dirty = false;
    };
    using Cache = std::map<std::string, Entry, std::less<>>;

    explicit SqlitePrefsStore(std::string path);
    bool Connect(std::string& error);
    void Disconnect();
    bool CreateSchemaIfNew(std::string& error);
    bool LoadCache(std::string& error);
    bool PrepareStatements(std::string& error);

    template <typename T>
    std::optional<T> Get(std::string_view key) const;
    template <typename T>
    void Put(std::string_view key, T value);
    void MarkDirty(Cache::iterator it);

    bool WritePending(std::string& error);
    bool WriteEntry(const std::string& key, const Entry& entry, std::string& error);
    void ReportCommitFailure(const std::string& error);

    std::string path_;
    SqliteDb db_;
    SqliteStatement begin_, commit_, rollback_, upsert_, delete_, deleteAll_;

    Cache cache_;
    std::vector<Cache::iterator> dirty_;
    bool clearPending_ = false;  // DeleteAll since the last commit

    int failedCommits_ = 0;
    std::string lastCommitError_;
    std::string openError_;  // why the file is not in use, when it is not
};

}  // namespace engine
