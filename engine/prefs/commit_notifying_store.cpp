#include "engine/prefs/commit_notifying_store.h"

namespace engine {

CommitNotifyingStore::CommitNotifyingStore(std::unique_ptr<PrefsStore> inner, std::function<void()> onChangesCommitted)
    : inner_(std::move(inner)), onChangesCommitted_(std::move(onChangesCommitted)) {}

void CommitNotifyingStore::SetInt(std::string_view key, std::int32_t value) {
    inner_->SetInt(key, value);
    changed_ = true;
}

void CommitNotifyingStore::SetFloat(std::string_view key, float value) {
    inner_->SetFloat(key, value);
    changed_ = true;
}

void CommitNotifyingStore::SetString(std::string_view key, std::string_view value) {
    inner_->SetString(key, value);
    changed_ = true;
}

void CommitNotifyingStore::DeleteKey(std::string_view key) {
    inner_->DeleteKey(key);
    changed_ = true;
}

void CommitNotifyingStore::DeleteAll() {
    inner_->DeleteAll();
    changed_ = true;
}

bool CommitNotifyingStore::Commit() {
    if (!inner_->Commit()) return false;
    if (changed_) {
        changed_ = false;
        if (onChangesCommitted_) onChangesCommitted_();
    }
    return true;
}

}  // namespace engine
