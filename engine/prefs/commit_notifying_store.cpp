/*
 * Marks every set or delete as a change and, on the next successful commit, clears the mark and
 * calls the listener once, however many changes there were. Setting a key to the value it already
 * holds counts too.
 */
#include "engine/prefs/commit_notifying_store.h"

namespace engine {

// The inner store must not be null, since the forwarding base binds a reference to it.
CommitNotifyingStore::CommitNotifyingStore(std::unique_ptr<PrefsStore> inner, std::function<void()> onChangesCommitted)
    : OwnedPrefsStore{std::move(inner)}, ForwardingPrefsStore(*owned), onChangesCommitted_(std::move(onChangesCommitted)) {}

void CommitNotifyingStore::SetInt(std::string_view key, std::int32_t value) {
    ForwardingPrefsStore::SetInt(key, value);
    changed_ = true;
}

void CommitNotifyingStore::SetFloat(std::string_view key, float value) {
    ForwardingPrefsStore::SetFloat(key, value);
    changed_ = true;
}

void CommitNotifyingStore::SetString(std::string_view key, std::string_view value) {
    ForwardingPrefsStore::SetString(key, value);
    changed_ = true;
}

void CommitNotifyingStore::DeleteKey(std::string_view key) {
    ForwardingPrefsStore::DeleteKey(key);
    changed_ = true;
}

void CommitNotifyingStore::DeleteAll() {
    ForwardingPrefsStore::DeleteAll();
    changed_ = true;
}

bool CommitNotifyingStore::Commit() {
    if (!ForwardingPrefsStore::Commit()) return false;
    if (changed_) {
        // Cleared before the call, so a change the listener makes counts towards the next commit.
        changed_ = false;
        if (onChangesCommitted_) onChangesCommitted_();
    }
    return true;
}

}  // namespace engine
