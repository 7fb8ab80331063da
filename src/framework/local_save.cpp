/*
 * Passes typed reads and writes to one process-wide preference store and counts commits that fail
 * in a row. The store and the failure record sit in function-local statics, built on first use, so
 * no set-up call has to come first. Reads fall back on the caller's default when the store has no
 * value for the key.
 */
#include "framework/local_save.h"

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs_store.h"

#include <fmt/format.h>

#include <algorithm>

namespace warden {
namespace {
std::unique_ptr<engine::PrefsStore>& Slot() {
    static std::unique_ptr<engine::PrefsStore> store;
    return store;
}

struct SaveFailures {
    int inARow = 0;
    std::function<void(std::string_view)> notice;
};
SaveFailures& Failures() {
    static SaveFailures failures;
    return failures;
}
}  // namespace

void LocalSave::SetStore(std::unique_ptr<engine::PrefsStore> store) {
    // Replacing the store destroys the previous one, so references obtained from Store() must not
    // be kept across this call; values are not carried over.
    Slot() = std::move(store);
    Failures().inARow = 0;
}

void LocalSave::SetSaveFailureNotice(std::function<void(std::string_view reason)> notice) {
    Failures().notice = std::move(notice);
}

engine::PrefsStore& LocalSave::Store() {
    auto& s = Slot();
    if (!s) s = std::make_unique<engine::MemoryPrefsStore>();
    return *s;
}

bool LocalSave::Commit() {
    SaveFailures& failures = Failures();
    if (Store().Commit()) {
        failures.inARow = 0;
        return true;
    }
    // The store logs the failure; the player hears of it only when it lasts, and only once
    // until a commit succeeds again.
    if (failures.inARow < kFailedCommitsBeforeNotice && ++failures.inARow == kFailedCommitsBeforeNotice &&
        failures.notice)
        failures.notice(Store().CommitError());
    return false;
}

std::int32_t LocalSave::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key).value_or(defaultValue);
}
void LocalSave::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }

float LocalSave::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key).value_or(defaultValue); }
void LocalSave::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = Store().GetString(key);
    return v ? *v : std::string(defaultValue);
}
std::optional<std::string> LocalSave::GetString(std::string_view key) { return Store().GetString(key); }
void LocalSave::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

// A stored 2 reads as false even when the default is true, since the default counts only for an
// absent value.
bool LocalSave::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void LocalSave::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool LocalSave::HasKey(std::string_view key) { return Store().HasKey(key); }
void LocalSave::DeleteAll() { Store().DeleteAll(); }

std::string LocalSave::Key(std::string_view constant, std::int64_t number) { return fmt::format("{}_{}", constant, number); }

LocalSave::ObjectKey::ObjectKey(std::string_view constant, std::string_view separator, std::int64_t number) {
    const auto written = fmt::format_to_n(text_, kCapacity, "{}{}{}", constant, separator, number);
    // format_to_n reports the full length, not the length written. A 90-character constant, "_"
    // and 1234567 make 98, so size_ becomes 96 and the last two digits are lost. No terminating
    // null is added; the size marks the end.
    size_ = std::min<std::size_t>(written.size, kCapacity);
    if (written.size > kCapacity)
        engine::Log::Error(fmt::format("save key {}{}{} is longer than {} characters; cut to {}", constant, separator,
                                       number, kCapacity, view()));
}

}  // namespace warden
