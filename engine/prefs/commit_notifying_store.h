#pragma once
// A store that tells a listener after each commit that made changes durable; everything else
// is passed to the store it wraps. The browser writes its save folder out to the page's
// storage only when a commit changed the save, not once per frame.
#include "engine/prefs/forwarding_prefs_store.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
// Holds the wrapped store; a base listed before the forwarding base, so that the store exists
// before the forwarding base takes a reference to it.
struct OwnedPrefsStore {
    std::unique_ptr<PrefsStore> owned;
};
}  // namespace detail

class CommitNotifyingStore : private detail::OwnedPrefsStore, public ForwardingPrefsStore {
public:
    CommitNotifyingStore(std::unique_ptr<PrefsStore> inner, std::function<void()> onChangesCommitted);

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // The listener hears of a successful commit when anything was set or deleted since the
    // last successful one (a failed commit keeps the changes pending, so they are told later).
    bool Commit() override;

private:
    std::function<void()> onChangesCommitted_;
    bool changed_ = false;
};

}  // namespace engine
