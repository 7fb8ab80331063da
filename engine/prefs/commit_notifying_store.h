#pragma once
// A store that tells a listener after each commit that made changes durable; everything else
// is passed to the store it wraps. The browser writes its save folder out to the page's
// storage only when a commit changed the save, not once per frame.
#include "engine/prefs/prefs_store.h"

#include <functional>
#include <memory>

namespace engine {

class CommitNotifyingStore : public PrefsStore {
public:
    CommitNotifyingStore(std::unique_ptr<PrefsStore> inner, std::function<void()> onChangesCommitted);

    bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
    std::optional<std::int32_t> GetInt(std::string_view key) const override { return inner_->GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return inner_->GetFloat(key); }
    std::optional<std::string> GetString(std::string_view key) const override { return inner_->GetString(key); }

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // The listener hears of a successful commit when anything was set or deleted since the
    // last successful one (a failed commit keeps the changes pending, so they are told later).
    bool Commit() override;
    std::string CommitError() const override { return inner_->CommitError(); }

private:
    std::unique_ptr<PrefsStore> inner_;
    std::function<void()> onChangesCommitted_;
    bool changed_ = false;
};

}  // namespace engine
